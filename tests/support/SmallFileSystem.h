// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>

// A tmpfs of a few kilobytes mounted over a fresh folder for one test, so
// that a write can meet a file system that is really full. Mounting needs
// root (CAP_SYS_ADMIN); where it is not allowed, Mount says why and the test
// skips.
class SmallFileSystem {
public:
    SmallFileSystem() = default;
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty when mounted; otherwise the reason, for GTEST_SKIP.
    std::string Mount(int kilobytes);

    QString Path(const QString& name) const { return folder_.filePath(name); }
    QString Root() const { return folder_.path(); }

    // Takes up every free block with the file "filler"; false when the
    // file system did not fill up.
    bool Fill() const;
    // Mounts it again read-only; false when that fails.
    bool MakeReadOnly() const;
    // Makes its folder immutable: no file can be created, removed or renamed
    // there, by root neither, while the files in it can still be written.
    // False when that fails.
    bool RefuseNewFiles() const;

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};
