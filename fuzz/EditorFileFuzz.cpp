// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the editor's decoding of a file, the in-memory step
// that EditorFile::Load takes after reading, and checks that no byte is lost
// on the way back to disk, and that the reader's places name the lines the
// editor shows.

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

bool IsAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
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
    Require(saved.encoding == loaded.encoding, "a loaded text fits the encoding it was read in");
    Require(saved.bytes == WithCrLf(bytes), "a save gives back the file's bytes, lines ended by CR LF");

    const EditorText again = EditorFile::Decode(saved.bytes);
    Require(again.text == loaded.text && again.encoding == loaded.encoding, "a saved text loads as it was");

    // Through a real file, for the UTF-8 texts the editor writes itself.
    if (loaded.encoding != TextEncoding::Windows1251) {
        static const SaveFile file;
        Require(EditorFile::Save(file.Path(), loaded.text, loaded.encoding) == loaded.encoding,
                "saved in its encoding");
        const EditorText fromFile = EditorFile::Load(file.Path());
        Require(fromFile.text == loaded.text && fromFile.encoding == loaded.encoding, "Save then Load keeps the text");
    }

    // Where the reader says a problem begins, the editor shows a character
    // that is not white space; columns count bytes, so only for ASCII.
    WireframeModel model;
    const ModelFileReport report = ReadModelText(model, std::string_view(bytes.constData(), std::size_t(size)));
    if (report.problemLine > 0) {
        const QStringList lines = loaded.text.split(u'\n');
        Require(report.problemLine <= lines.size(), "the problem's line is one of the editor's lines");
        if (IsAscii(bytes)) {
            const QString& line = lines[report.problemLine - 1];
            Require(report.problemColumn <= line.size() && !IsWhiteSpace(line[report.problemColumn - 1]),
                    "the problem's column is at text in the editor's line");
        }
    }
    return 0;
}
