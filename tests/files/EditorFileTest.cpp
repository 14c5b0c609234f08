// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorFile.h"
#include "CommandError.h"
#include "Devices.h"
#include "Fifo.h"
#include "FileBytes.h"
#include "FileDamagedError.h"
#include "FileSizeLimit.h"
#include "ModelFileReader.h"
#include "PermissionsApply.h"
#include "QStringPrinter.h"
#include "SmallFileSystem.h"
#include "SystemReason.h"
#include "WireframeModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Bytes 0x00..0xFF except CR and LF, in one line.
QByteArray EveryByteButLineBreaks()
{
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n')
            bytes.append(static_cast<char>(b));
    return bytes;
}

// Notepad's "Unicode": the byte order mark, then the units of the text, in
// either byte order.
QByteArray Utf16(const QString& text, bool littleEndian)
{
    QByteArray bytes;
    for (const QChar c : QChar(0xFEFF) + text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += littleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1} : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

template <typename F>
std::string CommandErrorText(F&& f)
{
    try {
        f();
    } catch (const CommandError& e) {
        return e.what();
    }
    return "<no error>";
}

class EditorFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    QStringList Entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir;
};

struct LoadCase {
    const char* name;
    QByteArray bytes;
    QString text;
    TextEncoding encoding;
};

TEST_F(EditorFileTest, LoadTurnsEveryLineBreakIntoOneAndGuessesTheEncoding)
{
    const LoadCase cases[] = {
        {"empty", "", "", TextEncoding::Utf8},
        {"LF", "1 0 0\n2 5 5\n", "1 0 0\n2 5 5\n", TextEncoding::Utf8},
        {"CR", "1 0 0\r2 5 5", "1 0 0\n2 5 5", TextEncoding::Utf8},
        {"CR LF", "1 0 0\r\n2 5 5\r\n", "1 0 0\n2 5 5\n", TextEncoding::Utf8},
        {"mixed", "a\r\nb\rc\nd", "a\nb\nc\nd", TextEncoding::Utf8},
        {"CR then CR LF", "a\r\r\nb", "a\n\nb", TextEncoding::Utf8},
        {"LF CR is two", "a\n\rb", "a\n\nb", TextEncoding::Utf8},
        {"UTF-8 Cyrillic", "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb7\xd0\xbc\xd0\xb0", u"Призма"_s, TextEncoding::Utf8},
        {"UTF-8 byte order mark left out", "\xef\xbb\xbfx\r\n", u"x\n"_s, TextEncoding::Utf8WithBom},
        {"byte order mark alone", "\xef\xbb\xbf", u""_s, TextEncoding::Utf8WithBom},
        {"second byte order mark kept", "\xef\xbb\xbf\xef\xbb\xbfx", QChar(0xFEFF) + u"x"_s, TextEncoding::Utf8WithBom},
        {"byte order mark later is text", "x\xef\xbb\xbf", u"x"_s + QChar(0xFEFF), TextEncoding::Utf8},
        {"byte order mark before Windows-1251", "\xef\xbb\xbf\xcf", u"п»їП"_s, TextEncoding::Windows1251},
        {"Windows-1251 Cyrillic", "\xcf\xf0\xe8\xe7\xec\xe0 \xa8\xb8\r\n", u"Призма Ёё\n"_s, TextEncoding::Windows1251},
        {"Windows-1251 punctuation", "\x88\xb9\x96", u"€№–"_s, TextEncoding::Windows1251},
        {"unassigned 0x98", "\x98", QString(QChar(0x98)), TextEncoding::Windows1251},
        {"UTF-8 cut off at the end", "\xe2\x82", u"в\u201a"_s, TextEncoding::Windows1251},
        {"surrogate in UTF-8 form", "\xed\xa0\x80", u"н\u00a0Ђ"_s, TextEncoding::Windows1251},
        {"UTF-16 little-endian", Utf16(u"Призма\r\n0 1\r2"_s, true), u"Призма\n0 1\n2"_s,
         TextEncoding::Utf16LittleEndian},
        {"UTF-16 big-endian", Utf16(u"Призма\r\n0 1\n"_s, false), u"Призма\n0 1\n"_s, TextEncoding::Utf16BigEndian},
        {"UTF-16 byte order mark alone", "\xff\xfe", u""_s, TextEncoding::Utf16LittleEndian},
        {"UTF-16 surrogate pair", Utf16(u"\U0001F600"_s, true), u"\U0001F600"_s, TextEncoding::Utf16LittleEndian},
        {"UTF-16 lone surrogates kept", QByteArray("\xfe\xff\xdc\x00 \x00\xd8\x3d", 8), u"\xDC00\u2000\xD83D"_s,
         TextEncoding::Utf16BigEndian},
        {"UTF-16 second byte order mark kept", Utf16(u"\uFEFFx"_s, true), u"\uFEFFx"_s,
         TextEncoding::Utf16LittleEndian},
        {"odd byte count is no UTF-16", "\xff\xfe\x30", u"яю0"_s, TextEncoding::Windows1251},
        {"UTF-16 mark later is no UTF-16", "x\xff\xfe", u"xяю"_s, TextEncoding::Windows1251},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path("model.txt"), c.bytes);
        const EditorText loaded = EditorFile::Load(Path("model.txt"));
        EXPECT_EQ(loaded.text, c.text);
        EXPECT_EQ(loaded.encoding, c.encoding);
    }
}

struct SaveCase {
    const char* name;
    QString text;
    TextEncoding encoding;
    QByteArray bytes;
    TextEncoding written;
};

TEST_F(EditorFileTest, SaveJoinsLinesWithCrLfInTheFilesEncoding)
{
    const SaveCase cases[] = {
        {"empty", "", TextEncoding::Utf8, "", TextEncoding::Utf8},
        {"no line break added", "a\nb", TextEncoding::Utf8, "a\r\nb", TextEncoding::Utf8},
        {"final line break kept once", "a\n", TextEncoding::Utf8, "a\r\n", TextEncoding::Utf8},
        {"empty lines", "\n\n", TextEncoding::Utf8, "\r\n\r\n", TextEncoding::Utf8},
        {"CR LF in the text is one break", "a\r\nb\rc", TextEncoding::Utf8, "a\r\nb\r\nc", TextEncoding::Utf8},
        {"UTF-8 Cyrillic", u"Ёж\n"_s, TextEncoding::Utf8, "\xd0\x81\xd0\xb6\r\n", TextEncoding::Utf8},
        {"UTF-8 with byte order mark", u"Ёж\n"_s, TextEncoding::Utf8WithBom, "\xef\xbb\xbf\xd0\x81\xd0\xb6\r\n",
         TextEncoding::Utf8WithBom},
        {"empty with byte order mark", "", TextEncoding::Utf8WithBom, "\xef\xbb\xbf", TextEncoding::Utf8WithBom},
        {"Windows-1251 Cyrillic", u"Ёж\n"_s, TextEncoding::Windows1251, "\xa8\xe6\r\n", TextEncoding::Windows1251},
        {"not in Windows-1251: all UTF-8", u"ж ä"_s, TextEncoding::Windows1251, "\xd0\xb6 \xc3\xa4",
         TextEncoding::Utf8},
        {"UTF-16 little-endian", u"Ёж\n1"_s, TextEncoding::Utf16LittleEndian, Utf16(u"Ёж\r\n1"_s, true),
         TextEncoding::Utf16LittleEndian},
        {"UTF-16 big-endian", u"Ёж\n"_s, TextEncoding::Utf16BigEndian, Utf16(u"Ёж\r\n"_s, false),
         TextEncoding::Utf16BigEndian},
        {"empty UTF-16", "", TextEncoding::Utf16BigEndian, "\xfe\xff", TextEncoding::Utf16BigEndian},
        // Its bytes would start with a UTF-16 byte order mark.
        {"Windows-1251 that would read as UTF-16: all UTF-8", u"яю\n"_s, TextEncoding::Windows1251,
         "\xd1\x8f\xd1\x8e\r\n", TextEncoding::Utf8},
        {"Windows-1251 with an odd byte count stays", u"юя0"_s, TextEncoding::Windows1251, "\xfe\xff\x30",
         TextEncoding::Windows1251},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EditorFile::Save(Path("model.txt"), c.text, c.encoding), c.written);
        EXPECT_EQ(ReadBytes(Path("model.txt")), c.bytes);
    }
    EXPECT_EQ(Entries(), QStringList{"model.txt"});
}

TEST_F(EditorFileTest, OpenThenSaveLeavesCrLfFilesByteForByte)
{
    const QByteArray cases[] = {
        "",
        "1 10 20 30 40 50 60\r\n2 0 0 0 100 100 100",
        "1 10 20 30 40 50 60\r\n\r\n",
        "\xef\xbb\xbf\xd0\x9a\xd1\x83\xd0\xb1\r\n",
        "\xef\xbb\xbf",
        "\xef\xbb\xbf\xef\xbb\xbf"
        "1 10 20 30 40 50 60",
        "\xef\xbb\xbf\xca\xf3\xe1",
        "\xca\xf3\xe1 \x98\r\n",
        EveryByteButLineBreaks() + "\r\n" + EveryByteButLineBreaks(),
        Utf16(u"\u041a\u0443\u0431\r\n0 1 2\r\n\r\n"_s, true),
        Utf16(u"\u041a\u0443\u0431\r\n0 1 2"_s, false),
        "\xff\xfe",
        // Units a decoder would replace, and CR and LF bytes inside units
        // that are no line breaks.
        QByteArray("\xff\xfe\x00\xdc\x3d\xd8 \x00\r\x0a\x0a\x0d\r\x00\n\x00", 16),
        "\xff\xfe\x30",
    };
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        WriteBytes(Path("model.txt"), bytes);
        const EditorText loaded = EditorFile::Load(Path("model.txt"));
        EditorFile::Save(Path("model.txt"), loaded.text, loaded.encoding);
        EXPECT_EQ(ReadBytes(Path("model.txt")), bytes);
    }
}

// The line and column that the reader gives for a problem are where the
// editor shows it, whatever ends the lines.
TEST(EditorFileAndReader, AgreeOnWhereAProblemIs)
{
    const QByteArray cases[] = {
        "0 1 2 3 4 5 6\n1 1 x",
        "0 1 2 3 4 5 6\r\n1 1 x",
        "0 1 2 3 4 5 6\r1 1 x",
        "0 1 2\r\n3 4 5 6\n\r\r\n\r1 1 x",
        "\xef\xbb\xbf"
        "0 1 2 3 4 5 6\r\r\n  x",
        Utf16(u"0 1 2 3 4 5 6\r\n\r1 1 x"_s, true),
        Utf16(u"0 1 2\n3 4 5 6\r\n  x"_s, false),
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toHex(' ').toStdString());
        WireframeModel model;
        const ModelFileReport report = ReadModelText(model, bytes.toStdString());
        ASSERT_EQ(report.problem, ModelFileReport::Problem::BadNumbers);
        const QStringList lines = EditorFile::Decode(bytes).text.split(u'\n');
        ASSERT_LE(report.problemLine, lines.size());
        EXPECT_EQ(lines[report.problemLine - 1].mid(report.problemColumn - 1, 1), u"x"_s);
    }
}

TEST_F(EditorFileTest, FileOverCapacityIsRefused)
{
    WriteBytes(Path("full.txt"), QByteArray(kEditorCapacity, '1'));
    WriteBytes(Path("over.txt"), QByteArray(kEditorCapacity + 1, '1'));
    EXPECT_EQ(EditorFile::Load(Path("full.txt")).text.size(), kEditorCapacity);
    EXPECT_EQ(CommandErrorText([&] { EditorFile::Load(Path("over.txt")); }), "Text exceeds memo capacity");
}

TEST_F(EditorFileTest, UnreadableFileNamesTheFileAsGiven)
{
    EXPECT_EQ(CommandErrorText([] { EditorFile::Load("no-such-folder/noname.txt"); }),
              "Cannot open file no-such-folder/noname.txt");
    EXPECT_EQ(CommandErrorText([&] { EditorFile::Load(dir.path()); }), "Cannot open file " + dir.path().toStdString());
}

// A FIFO would keep the editor waiting for a writer; a device holds no model.
TEST_F(EditorFileTest, OnlyARegularFileIsLoaded)
{
    const QString fifo = Path("noname.txt");
    ASSERT_TRUE(Fifo::Make(fifo));
    for (const QString& name : {fifo, QStringLiteral("/dev/null"), QStringLiteral("/dev/zero")}) {
        SCOPED_TRACE(name.toStdString());
        std::string error;
        EXPECT_TRUE(Fifo::ReturnsWithoutBlocking(fifo, [&] {
            error = CommandErrorText([&] { EditorFile::Load(name); });
        })) << "the editor waited for a writer";
        EXPECT_EQ(error, "Cannot open file " + name.toStdString());
    }
}

TEST_F(EditorFileTest, SaveThatCannotCreateTheFileLeavesNothingBehind)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    WriteBytes(Path("folder/inside.txt"), "old");

    EXPECT_EQ(CommandErrorText([] { EditorFile::Save("no-such-folder/model.txt", "1", TextEncoding::Utf8); }),
              "Cannot create file no-such-folder/model.txt");
    EXPECT_EQ(CommandErrorText([&] { EditorFile::Save(Path("folder"), "1", TextEncoding::Utf8); }),
              "Cannot create file " + Path("folder").toStdString());

    EXPECT_EQ(Entries(), QStringList{"folder"});
    EXPECT_EQ(QDir(Path("folder")).entryList(QDir::Files | QDir::Hidden), QStringList{"inside.txt"});
    EXPECT_EQ(ReadBytes(Path("folder/inside.txt")), "old");
}

struct PermissionCase {
    const char* name;
    bool folderWritable;
    // Empty: no such file before the save.
    std::optional<QFile::Permissions> file;
    // What the file holds after the save; empty when it is refused.
    std::optional<QByteArray> saved;
};

// The save's temporary file goes beside the model, so a folder the user may
// not write to refuses it: a model the user may write is then written in
// place, a read-only one is refused. Root passes over permissions, so the
// saves run without the capabilities that let it.
TEST_F(EditorFileTest, SaveIntoReadOnlyFolderWritesAWritableFileInPlace)
{
    const QFile::Permissions readOnly = QFile::ReadOwner;
    const QFile::Permissions writable = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions openFolder = writable | QFile::ExeOwner;
    const PermissionCase cases[] = {
        {"writable file, read-only folder", false, writable, "new"},
        {"read-only file, read-only folder", false, readOnly, std::nullopt},
        {"read-only file, writable folder", true, readOnly, std::nullopt},
        {"no file, read-only folder", false, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        const QString model = folder.filePath("model.txt");
        if (c.file) {
            WriteBytes(model, "old\r\n");
            QFile::setPermissions(model, *c.file);
        }
        QFile::setPermissions(folder.path(), c.folderWritable ? openFolder : QFile::ReadOwner | QFile::ExeOwner);

        std::string error;
        const bool ran = RunWhilePermissionsApply(
            [&] { error = CommandErrorText([&] { EditorFile::Save(model, "new", TextEncoding::Utf8); }); });

        QFile::setPermissions(folder.path(), openFolder);
        if (!ran)
            GTEST_SKIP() << "cannot give up the capabilities that pass over file permissions";
        EXPECT_EQ(error, c.saved ? "<no error>" : "Cannot create file " + model.toStdString());
        EXPECT_EQ(ReadBytes(model), c.saved ? *c.saved : QByteArray(c.file ? "old\r\n" : "<cannot read>"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  c.file ? QStringList{"model.txt"} : QStringList{});
        QFile::setPermissions(model, writable);
    }
}

std::string SaveRefused(const QString& name, int error)
{
    return "Cannot create file " + name.toStdString() + ". Место для нового текста не выделено ("
           + SystemReason::OfError(error).toStdString() + "); файл не изменён";
}

// Written in place, a model must not be torn by a disk that fills up: the
// save reserves the space for the new text before it writes, and is refused
// with the model as it was when the space is not there. A text that fits in
// the blocks the model has (tmpfs gives it a page of its own) needs none.
TEST_F(EditorFileTest, SaveInPlaceOnAFullDiskIsRefusedBeforeItWritesAByte)
{
    SmallFileSystem disk;
    if (const std::string why = disk.Mount(64); !why.empty())
        GTEST_SKIP() << why;
    const QString model = disk.Path("model.txt");
    const QByteArray old = "1 10 20 30 40 50 60\r\n";
    WriteBytes(model, old);
    ASSERT_TRUE(disk.Fill());
    struct Case {
        const char* name;
        QString text;
        bool saved;
    };
    const Case cases[] = {
        {"larger than the space left", QString(10000, u'7'), false},
        {"within the model's own blocks", "2 0 0 0 100 100 100", true},
    };

    QFile::setPermissions(disk.Root(), QFile::ReadOwner | QFile::ExeOwner);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const bool ran = RunWhilePermissionsApply(
            [&] { error = CommandErrorText([&] { EditorFile::Save(model, c.text, TextEncoding::Utf8); }); });
        if (!ran) {
            QFile::setPermissions(disk.Root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            GTEST_SKIP() << "cannot give up the capabilities that pass over file permissions";
        }
        EXPECT_EQ(error, c.saved ? "<no error>" : SaveRefused(model, ENOSPC));
        EXPECT_EQ(ReadBytes(model), c.saved ? c.text.toUtf8() : old);
    }
    QFile::setPermissions(disk.Root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(disk.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"filler", "model.txt"}));
}

// A file size limit (ulimit -f) below the new text refuses it as a full disk
// does, before a byte of the model is written over.
TEST_F(EditorFileTest, SaveInPlaceOverTheFileSizeLimitIsRefusedBeforeItWritesAByte)
{
    const QString model = Path("model.txt");
    const QByteArray old = "1 10 20 30 40 50 60\r\n";
    WriteBytes(model, old);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);

    std::string error;
    bool ran = false;
    {
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        ran = RunWhilePermissionsApply([&] {
            error = CommandErrorText([&] { EditorFile::Save(model, QString(8192, u'7'), TextEncoding::Utf8); });
        });
    }

    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!ran)
        GTEST_SKIP() << "cannot give up the capabilities that pass over file permissions";
    EXPECT_EQ(error, SaveRefused(model, EFBIG));
    EXPECT_EQ(ReadBytes(model), old);
    EXPECT_EQ(Entries(), QStringList{"model.txt"});
}

// A failure after the space was reserved and writing began leaves neither
// text whole, and says so with its own error. A memfd that may not shrink
// (F_SEAL_SHRINK) makes one: the space is there, the new text is written,
// and only cutting off the old text's tail fails. It is saved by its name
// in /proc/self/fd, as a user that may write to it but not to the folder
// "/" of the name its link gives, where the save would make its temporary
// file; so the save writes in place.
TEST_F(EditorFileTest, SaveInPlaceThatFailsAfterItBeganToWriteSaysTheFileIsDamaged)
{
    const int fd = memfd_create("model", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const QByteArray old = "1 10 20 30 40 50 60\r\n2 0 0 0 100 100 100\r\n";
    ASSERT_EQ(write(fd, old.data(), std::size_t(old.size())), old.size());
    ASSERT_EQ(fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK), 0);
    const QString name = "/proc/self/fd/" + QString::number(fd);
    const QString text = "3 1 1 1 2 2 2";

    std::string error = "<no error>";
    bool damaged = false;
    const bool ran = RunAsNobody([&] {
        try {
            EditorFile::Save(name, text, TextEncoding::Utf8);
        } catch (const FileDamagedError& e) {
            damaged = true;
            error = e.what();
        } catch (const CommandError& e) {
            error = e.what();
        }
    });

    QByteArray content(old.size() + 1, '\0');
    content.resize(pread(fd, content.data(), std::size_t(content.size()), 0));
    close(fd);
    if (!ran)
        GTEST_SKIP() << "cannot run as the user nobody";
    EXPECT_TRUE(damaged);
    EXPECT_EQ(error, "Cannot create file " + name.toStdString()
                         + ". Файл повреждён: запись прервалась (нет прав доступа); текст в редакторе не сохранён");
    EXPECT_EQ(content, text.toUtf8() + old.mid(text.size()));
}

// Nothing at all may be written there: no temporary file, no file in place.
TEST_F(EditorFileTest, SaveOnAReadOnlyFileSystemIsRefused)
{
    SmallFileSystem disk;
    if (const std::string why = disk.Mount(64); !why.empty())
        GTEST_SKIP() << why;
    const QString model = disk.Path("model.txt");
    WriteBytes(model, "old\r\n");
    ASSERT_TRUE(disk.MakeReadOnly());

    EXPECT_EQ(CommandErrorText([&] { EditorFile::Save(model, "new", TextEncoding::Utf8); }),
              "Cannot create file " + model.toStdString());
    EXPECT_EQ(ReadBytes(model), "old\r\n");
}

// A file size limit makes the write fail half way, as a full disk would:
// for a text larger than the save's buffer while it is written, for a
// smaller one only while the save completes.
TEST_F(EditorFileTest, SaveThatFailsWhileWritingKeepsTheOldFile)
{
    const QByteArray old = "1 10 20 30 40 50 60\r\n";
    for (const int size : {64 * 1024, 8 * 1024}) {
        SCOPED_TRACE(size);
        WriteBytes(Path("model.txt"), old);

        std::string error;
        {
            const FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.IsSet());
            error =
                CommandErrorText([&] { EditorFile::Save(Path("model.txt"), QString(size, u'7'), TextEncoding::Utf8); });
        }

        EXPECT_EQ(error, "Cannot create file " + Path("model.txt").toStdString());
        EXPECT_EQ(ReadBytes(Path("model.txt")), old);
        EXPECT_EQ(Entries(), QStringList{"model.txt"});
    }
}

// A device or a FIFO is written as it is, and stays what it is; a write
// that it refuses, or a FIFO that nobody reads, is an error.
TEST_F(EditorFileTest, SaveToADeviceOrAFifoWritesIntoItOrFails)
{
    const QString full = Devices::Full(dir.path());
    const QString fifo = Path("noname.txt");
    ASSERT_TRUE(Fifo::Make(fifo));

    for (const QString& name : {full, fifo}) {
        SCOPED_TRACE(name.toStdString());
        std::string error;
        EXPECT_TRUE(Fifo::ReturnsWithoutBlocking(fifo, [&] {
            error = CommandErrorText([&] { EditorFile::Save(name, "1 10 20 30 40 50 60", TextEncoding::Utf8); });
        })) << "the save waited for a reader";
        EXPECT_EQ(error, "Cannot create file " + name.toStdString());
        EXPECT_FALSE(QFileInfo(name).isFile());
    }
    const QString null = Devices::Null(dir.path());
    EXPECT_EQ(CommandErrorText([&] { EditorFile::Save(null, "1 10 20 30 40 50 60", TextEncoding::Utf8); }),
              "<no error>");
    EXPECT_FALSE(QFileInfo(null).isFile());
}

// A real full disk: the few bytes of a model cannot be written anywhere.
TEST_F(EditorFileTest, SaveOnAFullDiskKeepsTheOldFileAndCreatesNoNewOne)
{
    SmallFileSystem disk;
    if (const std::string why = disk.Mount(64); !why.empty())
        GTEST_SKIP() << why;
    const QString model = disk.Path("model.txt");
    const QByteArray old = "1 10 20 30 40 50 60\r\n";
    WriteBytes(model, old);
    ASSERT_TRUE(disk.Fill());

    for (const QString& name : {model, disk.Path("new.txt")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(CommandErrorText([&] { EditorFile::Save(name, "2 0 0 0 100 100 100", TextEncoding::Utf8); }),
                  "Cannot create file " + name.toStdString());
    }
    EXPECT_EQ(ReadBytes(model), old);
    EXPECT_EQ(QDir(disk.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"filler", "model.txt"}));
}

} // namespace
