// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

// Utf8WithBom: UTF-8 that starts with a byte order mark, which the text
// leaves out and a save writes back; the UTF-16 encodings always start with
// theirs (Notepad's "Unicode" and "Unicode big endian").
enum class TextEncoding { Utf8, Utf8WithBom, Windows1251, Utf16LittleEndian, Utf16BigEndian };

struct EditorText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

struct EncodedText {
    QByteArray bytes;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The largest file the editor takes in.
inline constexpr qint64 kEditorCapacity = 1024 * 1024; // bytes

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

    // The text of a file's bytes: every CR, LF or CR LF becomes one "\n".
    // Bytes that start with the UTF-16 byte order mark (FF FE or FE FF) and
    // come in whole 16-bit units are UTF-16 in that order, the mark left out
    // of the text; a unit that is half of no surrogate pair stays in the text
    // as it is, so that a save writes it back. Other bytes that are not valid
    // UTF-8 are taken as Windows-1251. A UTF-8 byte order mark at the start
    // is left out of the text (Utf8WithBom). More bytes than the editor takes
    // in are refused.
    static EditorText Decode(QByteArrayView bytes);

    // Decode(Read(fileName)).
    static EditorText Load(const QString& fileName);

    // The bytes of the text on disk: the lines joined with CR LF, without a
    // line break at the end, in the given encoding (Utf8WithBom and UTF-16:
    // the byte order mark first), or in UTF-8 when Windows-1251 cannot hold
    // the text or its bytes would read back as UTF-16;
    // with the encoding they are in.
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
