// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "PermissionsApply.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kModel = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n";
const QByteArray kTeachersFile = "the teacher's own file";

QStringList Entries(const QString& folder)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    entries.sort();
    return entries;
}

// A class folder that students may write in holds the run's outputs: what
// they plant there must not make the run harm a file of the teacher's.
class TeachersFilesTest : public ModelFolder {
protected:
    void SetUp() override
    {
        model = Write(u"student.txt"_s, kModel);
        out = Path(u"out"_s);
        ASSERT_TRUE(QDir().mkpath(out));
        ASSERT_TRUE(QDir().mkpath(Path(u"elsewhere"_s)));
    }

    QString model;
    QString out;
};

// Every output replaces a link planted in its place, whether the link leads
// to a file or to where a file would be made; the file elsewhere stays as
// it was, or is not made.
TEST_F(TeachersFilesTest, ALinkPlantedWhereAnOutputGoesIsReplacedNotWrittenThrough)
{
    const struct {
        const char* what;
        QString output;
        bool target;
    } cases[] = {
        {"the report, to a file", u"index.html"_s, true},
        {"the report, to no file yet", u"index.html"_s, false},
        {"the gradebook, to a file", u"grades.csv"_s, true},
        {"the gradebook, to no file yet", u"grades.csv"_s, false},
        {"a picture, to a file", u"student-orto.png"_s, true},
        {"a picture, to no file yet", u"student-orto.png"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = Path(u"elsewhere/"_s + c.output);
        QFile::remove(target);
        if (c.target)
            WriteBytes(target, kTeachersFile);
        const QString planted = out + u'/' + c.output;
        QFile::remove(planted);
        ASSERT_TRUE(QFile::link(target, planted));

        const RenderRun run = RenderRun::Of({u"--html"_s, u"--csv"_s, out + u"/grades.csv"_s, u"-o"_s, out, model});

        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_FALSE(QFileInfo(planted).isSymLink());
        EXPECT_TRUE(QFileInfo(planted).isFile());
        EXPECT_GT(QFileInfo(planted).size(), 0);
        if (c.target) {
            EXPECT_EQ(ReadBytes(target), kTeachersFile);
        } else {
            EXPECT_FALSE(QFileInfo::exists(target));
        }
        EXPECT_EQ(Entries(out), (QStringList{u"grades.csv"_s, u"index.html"_s, u"student-dim.png"_s,
                                             u"student-iso.png"_s, u"student-orto.png"_s, u"student-thumb.png"_s}));
    }
}

// A link planted as a student's folder of pictures, or as a folder above
// it, is replaced by a folder: the pictures never land elsewhere.
TEST_F(TeachersFilesTest, ALinkPlantedAsAFolderOfPicturesIsReplacedByAFolder)
{
    ASSERT_TRUE(QDir().mkpath(Path(u"group/a/ivanov"_s)));
    Write(u"group/a/ivanov/cube.txt"_s, kModel);
    const QString teachers = Path(u"elsewhere/cube-orto.png"_s);
    for (const QString& planted : {u"a/ivanov"_s, u"a"_s}) {
        SCOPED_TRACE(planted.toStdString());
        QDir(out).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(QFileInfo(out + u'/' + planted).path()));
        WriteBytes(teachers, kTeachersFile);
        ASSERT_TRUE(QFile::link(QFileInfo(teachers).path(), out + u'/' + planted));

        const RenderRun run = RenderRun::Of({u"-o"_s, out, Path(u"group"_s)});

        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_FALSE(QFileInfo(out + u'/' + planted).isSymLink());
        EXPECT_TRUE(QFileInfo(out + u"/a/ivanov/cube-orto.png"_s).isFile());
        EXPECT_EQ(ReadBytes(teachers), kTeachersFile);
        EXPECT_EQ(Entries(Path(u"elsewhere"_s)), QStringList{u"cube-orto.png"_s});
    }
}

// A picture that its owner made read-only is refused as the gradebook is,
// not replaced by a new file with the folder's permissions. Root writes over
// permissions: the run goes in a thread that gave them up.
TEST_F(TeachersFilesTest, AWriteProtectedPictureIsRefusedAndKept)
{
    const QString picture = out + u"/student-orto.png"_s;
    WriteBytes(picture, kTeachersFile);
    ASSERT_TRUE(QFile::setPermissions(picture, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    RenderRun run;
    if (!RunWhilePermissionsApply([&] { run = RenderRun::Of({u"-o"_s, out, model}); }))
        GTEST_SKIP() << "cannot give up the capabilities that pass over file permissions";

    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              model + u": 2 lines; problem: cannot write "_s + picture + u" (no write permission)\n"_s);
    EXPECT_EQ(ReadBytes(picture), kTeachersFile);
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(picture).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0444u);
    EXPECT_EQ(Entries(out), QStringList{u"student-orto.png"_s});
}

// What a killed run left goes at the next run in the folder: only the
// temporary files of this program's outputs, by their names, that were
// there before it began and that no run still writes.
TEST_F(TeachersFilesTest, TemporaryFilesOfAKilledRunAreRemovedByTheNext)
{
    ASSERT_TRUE(QDir().mkpath(out + u"/ivanov"_s));
    ASSERT_TRUE(QDir().mkpath(Path(u"group/ivanov"_s)));
    Write(u"group/ivanov/cube.txt"_s, kModel);
    const QDateTime earlier = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const struct {
        QString name;
        bool removed;
    } files[] = {
        {u"out/.index.html.rows-a1B2c3"_s, true},
        {u"out/.index.html.Zz09Aa"_s, true},
        {u"out/.student-orto.png.q1w2e3"_s, true},
        {u"out/ivanov/.cube-iso.png.QWErty"_s, true},
        {u"out/ivanov/.cube-all.pdf.000000"_s, true},
        {u".grades.csv.Abc123"_s, true},
        {u"out/.notes.txt.Abc123"_s, false},
        {u"out/.student-orto.png.q1w2e"_s, false},
        {u"out/student-orto.png.q1w2e3"_s, false},
        {u"out/.grades.csv.Abc123"_s, false},
        {u".other.csv.Abc123"_s, false},
    };
    for (const auto& file : files) {
        Write(file.name, kTeachersFile);
        QFile f(Path(file.name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(earlier, QFileDevice::FileModificationTime));
    }
    // One that is still written by a run at work, and one made after this
    // run began.
    const QString held = Write(u"out/.index.html.rows-HeLd00"_s, kTeachersFile);
    QFile heldFile(held);
    ASSERT_TRUE(heldFile.open(QIODevice::ReadOnly));
    ASSERT_EQ(flock(heldFile.handle(), LOCK_SH), 0);
    const QString recent = Write(u"out/.student-iso.png.NeWer0"_s, kTeachersFile);
    QFile recentFile(recent);
    ASSERT_TRUE(
        recentFile.open(QIODevice::ReadWrite)
        && recentFile.setFileTime(QDateTime::currentDateTimeUtc().addSecs(3600), QFileDevice::FileModificationTime));

    const RenderRun run = RenderRun::Of(
        {u"--html"_s, u"--pdf"_s, u"--csv"_s, Path(u"grades.csv"_s), u"-o"_s, out, model, Path(u"group"_s)});

    EXPECT_EQ(run.status, 0) << run.out << run.err;
    for (const auto& file : files)
        EXPECT_EQ(QFileInfo::exists(Path(file.name)), !file.removed) << file.name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(held));
    EXPECT_TRUE(QFileInfo::exists(recent));
}

} // namespace
