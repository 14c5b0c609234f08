// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "EditorCapacity.h"
#include "TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

struct EditorText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

struct EncodedText {
    QByteArray bytes;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The largest file the editor takes in.
inline constexpr qint64 kEditorCapacity = EditorCapacity::kBytes; // bytes

// Reads and writes the editor's text. Lines in the text are separated by
// "\n"; on disk by CR LF. Failures throw CommandError with the message for
// the user, the file name in it exactly as given; a file that cannot be read
// throws FileReadError, which says why. Names are read as
// LocalFileName decodes them, so a file whose name is not valid UTF-8 opens.
class EditorFile {
public:
    // The bytes of a regular file, as many as the editor could take in and
    // one more; anything else (no such file, a folder, a FIFO, a device) is
    // "Cannot open file". Never waits for a writer.
    static QByteArray Read(const QString& fileName);
    // The same from a descriptor that is open already, such as standard
    // input, of any kind, up to its end; errors name it as shownName.
    static QByteArray ReadDescriptor(int descriptor, const QString& shownName);

    // The text of a file's bytes as EditorBytes::Decode gives it; more
    // bytes than the editor takes in are refused.
    static EditorText Decode(QByteArrayView bytes);

    // Decode(Read(fileName)).
    static EditorText Load(const QString& fileName);

    // The bytes of the text on disk, as EditorBytes::Encode gives them.
    static EncodedText Encode(const QString& text, TextEncoding encoding);

    // Writes Encode's bytes and returns their encoding. The old content is
    // replaced in one step, so a failed save leaves it as it was; only a
    // writable file in a folder that refuses the temporary file beside it is
    // written in place (FileInPlace): where the space for the new content
    // cannot be reserved, the save is refused with the file as it was; a
    // write that fails after that throws FileDamagedError. Any other failure
    // throws FileWriteError, "Cannot create file NAME" with the system's
    // error number.
    static TextEncoding Save(const QString& fileName, const QString& text, TextEncoding encoding);
};
