#pragma once

#include <QString>
#include <QtGlobal>

enum class TextEncoding { Utf8, Windows1251 };

struct EditorText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The largest file the editor takes in.
inline constexpr qint64 kEditorCapacity = 1024 * 1024; // bytes

// Reads and writes the editor's text. Lines in the text are separated by
// "\n"; on disk by CR LF. Failures throw CommandError with the message for
// the user, the file name in it exactly as given.
class EditorFile {
public:
    // Every CR, LF or CR LF in the file becomes one "\n". A file that is
    // not valid UTF-8 is taken as Windows-1251.
    static EditorText Load(const QString& fileName);

    // Writes the lines joined with CR LF, without a line break at the end,
    // in the given encoding, or in UTF-8 when Windows-1251 cannot hold the
    // text; returns the encoding written. The old content is replaced in one
    // step, so a failed save leaves it as it was; only a writable file in a
    // folder that refuses the temporary file beside it is written in place.
    static TextEncoding Save(const QString& fileName, const QString& text, TextEncoding encoding);
};
