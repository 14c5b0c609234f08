// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kModel = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n";

// A class's submissions: a folder per student, the same file names in
// several of them, a model file named as Windows names it, and what is no
// model file.
class FolderLayoutTest : public ModelFolder {
protected:
    void SetUp() override
    {
        for (const QString& name :
             {u"group/petrov/cube.txt"_s, u"group/ivanov/cube.txt"_s, u"group/ivanov/pyramid.txt"_s,
              u"group/ivanov/old/cube.txt"_s, u"group/sidorova/CUBE.TXT"_s, u"group/task.txt"_s,
              u"group/.git/notes.txt"_s, u"group/petrov/readme.md"_s, u"group/.hidden.txt"_s}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(Path(name)).path()));
            Write(name, kModel);
        }
    }

    QStringList Pictures() const
    {
        QStringList found;
        QDirIterator it(Path(u"out"_s), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(Path(u"out"_s)).relativeFilePath(it.next());
        found.sort();
        return found;
    }
};

TEST_F(FolderLayoutTest, AFolderIsSearchedInOrderAndItsPicturesKeepTheFolders)
{
    const QString group = Path(u"group"_s);

    const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), group});

    EXPECT_EQ(run.status, 0) << run.err;
    QString expected;
    for (const QString& file : {u"ivanov/cube.txt"_s, u"ivanov/old/cube.txt"_s, u"ivanov/pyramid.txt"_s,
                                u"petrov/cube.txt"_s, u"sidorova/CUBE.TXT"_s, u"task.txt"_s})
        expected += group + u'/' + file + u": 2 lines\n"_s;
    EXPECT_EQ(QString::fromStdString(run.FileLines()), expected);
    EXPECT_EQ(Pictures(),
              (QStringList{u"ivanov/cube-orto.png"_s, u"ivanov/old/cube-orto.png"_s, u"ivanov/pyramid-orto.png"_s,
                           u"petrov/cube-orto.png"_s, u"sidorova/CUBE-orto.png"_s, u"task-orto.png"_s}));
    EXPECT_FALSE(QImage(Path(u"out/petrov/cube-orto.png"_s)).isNull());
}

TEST_F(FolderLayoutTest, FilesNamedOnTheCommandLineGoToTheTopBesideAFoldersPictures)
{
    const QString solo = Write(u"solo.txt"_s, kModel);

    const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), Path(u"group/ivanov"_s), solo});

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Pictures(),
              (QStringList{u"cube-orto.png"_s, u"old/cube-orto.png"_s, u"pyramid-orto.png"_s, u"solo-orto.png"_s}));
}

// Nothing is drawn over another file's picture: the run does not start.
TEST_F(FolderLayoutTest, FilesThatWouldShareAPictureAreBadUsage)
{
    const QString ivanov = Path(u"group/ivanov/cube.txt"_s);
    const QString petrov = Path(u"group/petrov/cube.txt"_s);
    const struct {
        const char* what;
        QStringList files;
        QString first;
        QString second;
        QString picture;
    } cases[] = {
        {"two files of one name", {ivanov, petrov}, ivanov, petrov, u"cube-orto.png"_s},
        {"a file beside a folder's file", {Path(u"group/ivanov"_s), petrov}, ivanov, petrov, u"cube-orto.png"_s},
        {"two folders with the same subfolder",
         {Path(u"group/ivanov"_s), Path(u"group/ivanov/old/.."_s)},
         ivanov,
         Path(u"group/ivanov/old/../cube.txt"_s),
         u"cube-orto.png"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RenderRun run = RenderRun::Of(QStringList{u"-o"_s, Path(u"out"_s)} + c.files);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(QString::fromStdString(run.err),
                  u"wireframe-render: %1 and %2 would both be drawn into %3.\n"
                  u"Try 'wireframe-render --help'.\n"_s.arg(c.first, c.second, c.picture));
        EXPECT_EQ(Pictures(), QStringList{});
    }
}

} // namespace
