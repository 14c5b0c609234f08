// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Devices.h"
#include "FileSizeLimit.h"
#include "ModelFolder.h"
#include "ProgramRun.h"
#include "QStringPrinter.h"
#include "RenderRun.h"
#include "SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kModel = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0\r\n";
const QByteArray kEarlierPicture = "an earlier picture";
const QByteArray kEarlierGradebook = "file,lines\r\nold.txt,1\r\n";

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Every output that cannot be written to its end is a problem, and none of
// it is left: an earlier file of the same name stays as it was.
class OutputFailuresTest : public ModelFolder {
protected:
    void SetUp() override { model = Write(u"student.txt"_s, kModel); }

    QString model;
};

TEST_F(OutputFailuresTest, PicturesOnAFullDiskAreAProblemAndLeaveNothing)
{
    SmallFileSystem disk;
    if (const std::string why = disk.Mount(64); !why.empty())
        GTEST_SKIP() << why;
    WriteBytes(disk.Path(u"student-orto.png"_s), kEarlierPicture);
    ASSERT_TRUE(disk.Fill());

    const RenderRun run = RenderRun::Of({u"--svg"_s, u"-o"_s, disk.Root(), model});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              model + u": 3 lines; problem: cannot write "_s + disk.Path(u"student-orto.png"_s)
                  + u" (no space left on device); cannot write "_s + disk.Path(u"student-orto.svg"_s)
                  + u" (no space left on device)\n"_s);
    EXPECT_EQ(ReadBytes(disk.Path(u"student-orto.png"_s)), kEarlierPicture);
    EXPECT_EQ(Entries(disk.Root()), (QStringList{u"filler"_s, u"student-orto.png"_s}));
}

TEST_F(OutputFailuresTest, GradebookOnAFullDiskIsRefusedAndTheEarlierOneStays)
{
    SmallFileSystem disk;
    if (const std::string why = disk.Mount(64); !why.empty())
        GTEST_SKIP() << why;
    const QString csv = disk.Path(u"grades.csv"_s);
    WriteBytes(csv, kEarlierGradebook);
    ASSERT_TRUE(disk.Fill());

    const RenderRun run = RenderRun::Of({u"--csv"_s, csv, u"-o"_s, Path(u"out"_s), model});

    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("cannot write " + csv.toStdString()), std::string::npos) << run.err;
    EXPECT_EQ(ReadBytes(csv), kEarlierGradebook);
    EXPECT_EQ(Entries(disk.Root()), (QStringList{u"filler"_s, u"grades.csv"_s}));
}

// A file size limit fails the writes half way, as a disk that fills up
// during the run would: the picture is larger than the limit, the gradebook's
// header fits in it and its first row does not.
TEST_F(OutputFailuresTest, OutputsCutOffWhileWritingAreAProblemAndLeaveNothing)
{
    const QString out = Path(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    WriteBytes(out + u"/student-orto.png"_s, kEarlierPicture);
    const QString csv = Write(u"grades.csv"_s, kEarlierGradebook);

    RenderRun run;
    {
        const FileSizeLimit limit(200);
        ASSERT_TRUE(limit.IsSet());
        run = RenderRun::Of({u"--csv"_s, csv, u"-o"_s, out, model});
    }

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              model + u": 3 lines; problem: cannot write "_s + out + u"/student-orto.png (file too large)\n"_s);
    EXPECT_EQ(run.err, "wireframe-render: cannot write " + csv.toStdString() + "\n");
    EXPECT_EQ(ReadBytes(out + u"/student-orto.png"_s), kEarlierPicture);
    EXPECT_EQ(ReadBytes(csv), kEarlierGradebook);
    EXPECT_EQ(Entries(out), QStringList{u"student-orto.png"_s});
    EXPECT_EQ(Entries(Path(QString())), (QStringList{u"grades.csv"_s, u"out"_s, u"student.txt"_s}));
}

// The program itself under a real limit, with the signal for a write past
// it left as a shell leaves it: the picture that does not fit is a problem
// like any other, and the program goes on to the end of the class instead
// of being ended by the signal.
TEST_F(OutputFailuresTest, TheProgramUnderAFileSizeLimitReportsThePictureItCannotWrite)
{
    const QString out = Path(u"out"_s);
    const ProgramRun run = ProgramRun::Of({u"-o"_s, out, model}, {}, [] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit small{100, 100};
        setrlimit(RLIMIT_FSIZE, &small);
    });

    EXPECT_EQ(run.status, 1) << "-1: ended by a signal";
    EXPECT_EQ(QString::fromStdString(RenderRun::WithoutVerdicts(run.out.toStdString())),
              model + u": 3 lines; problem: cannot write "_s + out + u"/student-orto.png (file too large)\n"_s);
    EXPECT_EQ(Entries(out), QStringList{});
}

// A name that leads to a device is written as it is: a picture that the
// device refuses is a problem, and the device stays in its place.
TEST_F(OutputFailuresTest, PictureIntoADeviceThatRefusesItIsAProblem)
{
    const QString out = Path(u"out"_s);
    ASSERT_TRUE(QDir().mkpath(out));
    const QString picture = out + u"/student-orto.png"_s;
    ASSERT_TRUE(QFile::link(Devices::Full(Path(QString())), picture));

    const RenderRun run = RenderRun::Of({u"-o"_s, out, model});

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              model + u": 3 lines; problem: cannot write "_s + picture + u" (no space left on device)\n"_s);
    EXPECT_TRUE(QFileInfo(picture).isSymLink());
    EXPECT_FALSE(QFileInfo(picture).isFile());
}

// As "--csv /dev/stdout | column" does: the rows go into the pipe.
TEST_F(OutputFailuresTest, GradebookIntoAPipe)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const QString csv = Path(u"grades.csv"_s);
    ASSERT_TRUE(QFile::link(u"/proc/self/fd/"_s + QString::number(ends[1]), csv));

    const RenderRun run = RenderRun::Of({u"--csv"_s, csv, u"-o"_s, Path(u"out"_s), model});
    close(ends[1]);
    QFile piped;
    ASSERT_TRUE(piped.open(ends[0], QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));

    EXPECT_EQ(run.status, 0) << run.err;
    const QByteArray rows = piped.readAll();
    EXPECT_TRUE(rows.startsWith("\xEF\xBB\xBF")) << "a byte order mark";
    EXPECT_EQ(QString::fromUtf8(rows.sliced(3)),
              u"студент,вариант,вердикт,совпало из,file,folder,lines,problem,line,column,text,matched,missing,extra,"
              u"warnings\r\n"_s
                  + model + u",,passed,,"_s + model + u',' + QFileInfo(model).path() + u",3,,,,,,,,\r\n"_s);
}

} // namespace

namespace {

// The report's rows wait in a file beside it: where the folder takes no new
// file, the message says why, whichever of the two was refused.
TEST_F(OutputFailuresTest, AReportInAFolderThatTakesNoFileSaysWhy)
{
    SmallFileSystem disk;
    if (const std::string why = disk.Mount(64); !why.empty())
        GTEST_SKIP() << why;
    if (!disk.RefuseNewFiles())
        GTEST_SKIP() << "cannot make the folder refuse new files";

    const RenderRun run = RenderRun::Of({u"--html"_s, u"-o"_s, disk.Root(), model});

    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.err.find("cannot write " + disk.Path(u"index.html"_s).toStdString() + ": no write permission"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("Unknown error"), std::string::npos) << run.err;
}

} // namespace
