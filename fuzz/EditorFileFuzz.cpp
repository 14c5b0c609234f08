// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the editor's decoding of a file, the in-memory step
// that EditorFile::Load takes after reading, in UTF-8, Windows-1251 and
// UTF-16, and checks that no byte is lost on the way back to disk, and that
// the reader's places name the lines the editor shows.

#include "EditorFile.h"
#include "ModelFileReader.h"
#include "WireframeModel.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "editor file invariant broken: %s\n", what);
        std::abort();
    }
}

// The bytes with every CR LF, lone CR and lone LF written as CR LF: what a
// save of the loaded text writes.
QByteArray WithCrLf(QByteArray bytes)
{
    return bytes.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
}

bool StartsAsUtf16(const QByteArray& bytes)
{
    return bytes.size() % 2 == 0 && (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"));
}

bool IsUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian;
}

// The same for UTF-16, unit by unit: a byte 0x0D or 0x0A is no line break
// by itself there.
QByteArray WithCrLf16(const QByteArray& bytes, bool littleEndian)
{
    const auto unit = [&](qsizetype i) {
        const auto low = static_cast<unsigned char>(bytes[littleEndian ? i : i + 1]);
        const auto high = static_cast<unsigned char>(bytes[littleEndian ? i + 1 : i]);
        return char16_t(low | high << 8);
    };
    const QByteArray crLf = littleEndian ? QByteArray("\r\0\n\0", 4) : QByteArray("\0\r\0\n", 4);
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        const char16_t c = unit(i);
        if (c == u'\r' || c == u'\n') {
            out += crLf;
            if (c == u'\r' && i + 2 < bytes.size() && unit(i + 2) == u'\n')
                i += 2;
        } else {
            out += bytes.sliced(i, 2);
        }
    }
    return out;
}

bool IsAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool HasSurrogates(const QString& text)
{
    for (const QChar c : text)
        if (c.isSurrogate())
            return true;
    return false;
}

bool IsWhiteSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// One file per process, so that parallel fuzzing jobs do not share it;
// removed when the run ends.
class SaveFile {
public:
    SaveFile() : path_(QDir::temp().filePath(QStringLiteral("editor-file-fuzz-%1.txt").arg(getpid()))) {}
    ~SaveFile() { QFile::remove(path_); }
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    const QString& Path() const { return path_; }

private:
    QString path_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (bytes.size() > kEditorCapacity)
        return 0;

    const EditorText loaded = EditorFile::Decode(bytes);
    Require(!loaded.text.contains(u'\r'), "every line break is one \\n");

    const EncodedText saved = EditorFile::Encode(loaded.text, loaded.encoding);
    const bool utf16 = IsUtf16(loaded.encoding);
    Require(utf16 == StartsAsUtf16(bytes),
            "UTF-16 exactly when the file starts with its byte order mark and holds whole units");
    const QByteArray withCrLf =
        utf16 ? WithCrLf16(bytes, loaded.encoding == TextEncoding::Utf16LittleEndian) : WithCrLf(bytes);
    if (!utf16 && StartsAsUtf16(withCrLf)) {
        // "яю" in Windows-1251, which would read back as UTF-16.
        Require(saved.encoding == TextEncoding::Utf8, "a text that would read back as UTF-16 is saved in UTF-8");
    } else {
        Require(saved.encoding == loaded.encoding, "a loaded text fits the encoding it was read in");
        Require(saved.bytes == withCrLf, "a save gives back the file's bytes, lines ended by CR LF");
    }

    // A full editor whose lines end in CR or LF alone takes more than its
    // capacity once they end in CR LF, and cannot be loaded again.
    const bool fits = saved.bytes.size() <= kEditorCapacity;
    if (fits) {
        const EditorText again = EditorFile::Decode(saved.bytes);
        Require(again.text == loaded.text && again.encoding == saved.encoding, "a saved text loads as it was");
    }

    // Through a real file, for the UTF-8 and UTF-16 texts.
    if (fits && loaded.encoding != TextEncoding::Windows1251) {
        static const SaveFile file;
        Require(EditorFile::Save(file.Path(), loaded.text, loaded.encoding) == loaded.encoding,
                "saved in its encoding");
        const EditorText fromFile = EditorFile::Load(file.Path());
        Require(fromFile.text == loaded.text && fromFile.encoding == loaded.encoding, "Save then Load keeps the text");
    }

    // Where the reader says a problem begins, the editor shows a character
    // that is not white space; columns count bytes of 8-bit text, so only
    // for ASCII, and characters of UTF-16, so only without surrogate pairs.
    WireframeModel model;
    const ModelFileReport report = ReadModelText(model, std::string_view(bytes.constData(), std::size_t(size)));
    if (report.problemLine > 0) {
        const QStringList lines = loaded.text.split(u'\n');
        Require(report.problemLine <= lines.size(), "the problem's line is one of the editor's lines");
        if (utf16 ? !HasSurrogates(loaded.text) : IsAscii(bytes)) {
            const QString& line = lines[report.problemLine - 1];
            Require(report.problemColumn <= line.size() && !IsWhiteSpace(line[report.problemColumn - 1]),
                    "the problem's column is at text in the editor's line");
        }
    }
    return 0;
}
