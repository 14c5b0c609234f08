// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Writes new content over an existing regular file, for a folder that
// refuses the temporary file a save in one step needs. The space for the
// new content is reserved before the first byte is written, so a full disk
// or a file size limit refuses the write with the file as it was; only a
// failure after that (an error of the device, a file system that cannot
// keep its promise) leaves the file damaged.
class FileInPlace {
public:
    enum class Outcome {
        Written,
        // No writable regular file of that name (no such file, no
        // permission, a read-only file system, a FIFO, a device).
        NotOpened,
        // The space could not be reserved; the file is as it was.
        Refused,
        // Writing failed half way; the file holds neither text in full.
        Damaged,
    };

    struct Result {
        Outcome outcome = Outcome::Written;
        // The errno of the failure; 0 when written.
        int error = 0;
    };

    static Result Write(const QString& fileName, QByteArrayView bytes);
};
