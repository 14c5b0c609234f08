// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFile.h"
#include "DrawingSurface.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "PdfTools.h"
#include "QStringPrinter.h"
#include "SvgFile.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Writes PNG, SVG and PDF files into a real temporary folder and checks the reported result, the
// content read back and the names left in the folder, which would reveal a forgotten temporary
// file. SomePicture and Page supply small content with a known drawing. Two tests change settings
// of the whole process, the file size limit with its signal handler and the umask, and put them
// back before they check results, because later tests may run in the same process.
class PictureFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    // Everything in the folder, hidden files too.
    QStringList Entries() const
    {
        // QDir sorts by name unless told otherwise, so expected lists with several entries must be
        // in that order.
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which is
    // removed with its contents afterwards.
    QTemporaryDir folder;
};

QImage SomePicture()
{
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(qRgb(239, 239, 239));
    // Halving x keeps the line inside the 16 rows: x = 31 gives row 15, and each row gets two red
    // pixels.
    for (int x = 0; x < 32; ++x)
        image.setPixel(x, x / 2, qRgb(255, 0, 0));
    return image;
}

PrintedPage::Content Page(const QString& caption)
{
    // The lambda captures nothing, so the content stays valid after Page returns.
    return {[](DrawingSurface& surface) {
                surface.MoveTo(300, 200);
                surface.LineTo(500, 200);
            },
            QSize(632, 416), QPoint(400, 200), caption};
}

// Each way of writing a picture, into a file of the name.
const std::pair<const char*, std::function<bool(const QString&)>> kWriters[] = {
    {"png", [](const QString& path) { return PictureFile::WritePng(SomePicture(), path).written; }},
    {"svg",
     [](const QString& path) {
         return PictureFile::WriteFile(path, SvgFile::Render(QSize(32, 16), u"t"_s, [](QPainter&) {})).written;
     }},
    {"pdf", [](const QString& path) { return PictureFile::WritePdf(path, u"t"_s, {Page(u"a.txt"_s)}).written; }},
};

TEST_F(PictureFileTest, AFileThatCannotBeCreatedIsReportedAndNothingIsLeft)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"folder"_s));
    for (const auto& [suffix, write] : kWriters) {
        SCOPED_TRACE(suffix);
        EXPECT_FALSE(write(Path(u"no such folder/picture."_s + QLatin1String(suffix))));
        // The target is itself an existing folder, which a file cannot replace.
        EXPECT_FALSE(write(Path(u"folder"_s)));
        EXPECT_EQ(Entries(), QStringList{u"folder"_s});
        // A temporary file might also have been left inside the folder that was the target.
        EXPECT_TRUE(QDir(Path(u"folder"_s)).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

// The system's error number of the step that failed, for the message.
TEST_F(PictureFileTest, AFailedWriteSaysWhy)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"folder.png"_s));
    // 65,536 bytes, well above the 4,096 byte limit below. WriteFile takes plain bytes, so they
    // need not form an image.
    const QByteArray bytes(64 * 1024, '7');
    EXPECT_EQ(PictureFile::WriteFile(Path(u"no such folder/picture.png"_s), bytes).error, ENOENT);
    EXPECT_EQ(PictureFile::WriteFile(Path(u"folder.png"_s), bytes).error, EISDIR);
    // Nothing to write is a refusal without a failed system call, so there is no error number.
    EXPECT_EQ(PictureFile::WriteFile(Path(u"empty.svg"_s), QByteArray()).error, 0);
    {
        // The limit has to end with this block, as the same bytes must be written successfully
        // right after it.
        const FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.IsSet());
        const PictureFile::Written written = PictureFile::WriteFile(Path(u"large.png"_s), bytes);
        EXPECT_FALSE(written);
        EXPECT_EQ(written.error, EFBIG);
    }
    const PictureFile::Written written = PictureFile::WriteFile(Path(u"picture.png"_s), bytes);
    EXPECT_TRUE(written);
    EXPECT_EQ(written.error, 0);
    EXPECT_EQ(Entries(), QStringList({u"folder.png"_s, u"picture.png"_s}));
}

// A file size limit makes the write fail half way, as a full disk would.
TEST_F(PictureFileTest, AWriteThatFailsHalfWayKeepsTheOldFile)
{
    const QString path = Path(u"picture.png"_s);
    WriteBytes(path, "old");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. With the hard limit untouched, the process may raise the
    // soft one again without special rights.
    small.rlim_cur = 4096;
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error that the
    // code under test can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    const bool written = PictureFile::WriteFile(path, QByteArray(64 * 1024, '7')).written;

    // The limit goes back before the handler, so the default action is never in force together
    // with the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(Entries(), QStringList{u"picture.png"_s});
}

// A picture that could not be made, such as an SVG whose painting failed,
// never empties the file it would have replaced.
TEST_F(PictureFileTest, NothingMadeIsNotWrittenAndKeepsTheOldFile)
{
    const QString path = Path(u"picture.svg"_s);
    WriteBytes(path, "old");
    EXPECT_FALSE(PictureFile::WriteFile(path, QByteArray()));
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(Entries(), QStringList{u"picture.svg"_s});
}

// Put in place without waiting for the disk, through a temporary file of its
// own: the picture gets a new file's permissions, and nothing else stays.
TEST_F(PictureFileTest, APictureReplacesTheOldOneWithANewFilesPermissions)
{
    const QString path = Path(u"picture.png"_s);
    WriteBytes(path, "old");
    // Readable by the owner alone, so that permissions carried over from the old file would show
    // in the check below.
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A fixed mask makes the result independent of the user's own: a file created with 0666
    // becomes 0644, which others can read.
    const mode_t mask = ::umask(022);

    const bool written = PictureFile::WritePng(SomePicture(), path).written;

    ::umask(mask);
    ASSERT_TRUE(written);
    // The loader chooses the image's format itself, so it is converted to the one SomePicture uses
    // before comparing.
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), SomePicture());
    EXPECT_TRUE(QFile(path).permissions().testFlag(QFileDevice::ReadOther));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{u"picture.png"_s});
}

TEST_F(PictureFileTest, PngKeepsEveryPixel)
{
    const QString path = Path(u"picture.png"_s);
    WriteBytes(path, "old");
    ASSERT_TRUE(PictureFile::WritePng(SomePicture(), path));
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), SomePicture());
    EXPECT_EQ(Entries(), QStringList{u"picture.png"_s});
}

TEST_F(PictureFileTest, SvgHasTheCanvasAndWhatWasPainted)
{
    const QString path = Path(u"picture.svg"_s);
    ASSERT_TRUE(PictureFile::WriteFile(path, SvgFile::Render(QSize(632, 416), u"student"_s, [](QPainter& painter) {
                                           painter.setPen(QPen(Qt::red, 1));
                                           painter.drawLine(QLineF(300.5, 200.5, 500.5, 200.5));
                                       })));
    const QString svg = QString::fromUtf8(ReadBytes(path));
    EXPECT_TRUE(svg.contains(u"viewBox=\"0 0 632 416\""_s)) << svg.toStdString();
    EXPECT_TRUE(svg.contains(u"<title>student</title>"_s)) << svg.toStdString();
    // An exact match, including the space before the closing quote: the coordinates must arrive
    // neither shifted nor scaled.
    EXPECT_TRUE(svg.contains(u"points=\"300.5,200.5 500.5,200.5 \""_s)) << svg.toStdString();
}

TEST_F(PictureFileTest, PdfHasAnA4LandscapePageForEachContent)
{
    const QString path = Path(u"pages.pdf"_s);
    const QString longName = u"a"_s.repeated(300) + u".txt"_s;
    ASSERT_TRUE(PictureFile::WritePdf(path, u"student.txt"_s,
                                      {Page(u"student.txt — first"_s), Page(longName + u" — second — 01.02.2025"_s)}));
    EXPECT_EQ(PdfTools::Info(path, u"Pages"_s), u"2"_s);
    // A4 is 297 x 210 mm, at 72 points to 25.4 mm about 842 x 595, with the long side first for
    // landscape.
    EXPECT_EQ(PdfTools::Info(path, u"Page size"_s), u"842 x 595 pts (A4)"_s);
    EXPECT_EQ(PdfTools::Info(path, u"Title"_s), u"student.txt"_s);
    const QStringList pages = PdfTools::Text(path).split(u'\f');
    // At least two, since a form feed after the last page leaves one more, empty piece.
    ASSERT_GE(pages.size(), 2);
    EXPECT_EQ(pages[0].trimmed(), u"student.txt — first"_s);
    // A caption too long for the box loses the start of the file name.
    EXPECT_TRUE(pages[1].trimmed().startsWith(u"…aaa"_s)) << pages[1].toStdString();
    // The end of the caption must survive the shortening: the file's suffix, the picture's name
    // and the date.
    EXPECT_TRUE(pages[1].trimmed().endsWith(u".txt — second — 01.02.2025"_s)) << pages[1].toStdString();
}

} // namespace
