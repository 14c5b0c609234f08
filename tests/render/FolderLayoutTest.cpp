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

// Runs the program on a tree of submissions and checks which files it reads, in what order, and
// where their pictures go. SetUp writes this same two-line model under every name, so each file
// read gives the line "2 lines" and only names and places differ between cases. The tests compare
// the printed file lines with an expected text, which fixes the order of reading, and most of them
// also compare the sorted list from Pictures, which fixes the layout of the output folder.
const QByteArray kModel = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n";

// A class's submissions: a folder per student, the same file names in
// several of them, a model file named as Windows names it, and what is no
// model file.
class FolderLayoutTest : public ModelFolder {
protected:
    // A fatal failure here keeps the test body from running, so no test works on half a tree.
    void SetUp() override
    {
        // The names under .git, .hidden.txt and readme.md must never turn up in a result. The
        // three files in twins differ only in case, so they need a file system that tells case
        // apart; on another they would be one file.
        for (const QString& name :
             {u"group/petrov/cube.txt"_s, u"group/ivanov/cube.txt"_s, u"group/ivanov/pyramid.txt"_s,
              u"group/ivanov/old/cube.txt"_s, u"group/sidorova/CUBE.TXT"_s, u"group/task.txt"_s,
              u"group/.git/notes.txt"_s, u"group/petrov/readme.md"_s, u"group/.hidden.txt"_s,
              u"group2/ivanov/cube.txt"_s, u"other/group2/ivanov/cube.txt"_s, u"twins/cube.txt"_s, u"twins/cube.TXT"_s,
              u"twins/Cube.txt"_s}) {
            // The folder has to be there before a file is written into it.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(Path(name)).path()));
            Write(name, kModel);
        }
    }

    QStringList Pictures() const
    {
        QStringList found;
        // Paths are taken relative to the output folder, so the lists show the layout alone. A
        // folder that does not exist gives an empty list.
        QDirIterator it(Path(u"out"_s), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(Path(u"out"_s)).relativeFilePath(it.next());
        // The iterator promises no order. Sorting is by character code, and the expected lists
        // must follow it: capitals come before small letters, and cube-orto.png before
        // cube~2-orto.png, since the hyphen has the lower code.
        found.sort();
        return found;
    }
};

TEST_F(FolderLayoutTest, AFolderIsSearchedInOrderAndItsPicturesKeepTheFolders)
{
    const QString group = Path(u"group"_s);

    const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), group});

    EXPECT_EQ(run.status, 0) << run.err;
    // Files and folders are ordered together: old/cube.txt stands between cube.txt and
    // pyramid.txt, and task.txt comes after the students' folders.
    QString expected;
    for (const QString& file : {u"ivanov/cube.txt"_s, u"ivanov/old/cube.txt"_s, u"ivanov/pyramid.txt"_s,
                                u"petrov/cube.txt"_s, u"sidorova/CUBE.TXT"_s, u"task.txt"_s})
        expected += group + u'/' + file + u": 2 lines\n"_s;
    EXPECT_EQ(QString::fromStdString(run.FileLines()), expected);
    // The picture's name drops the extension in either case and keeps the case of the rest, so
    // CUBE.TXT gives CUBE-orto.png.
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
    // Paths start below the folder that was named, so ivanov itself is not in them while its
    // subfolder old is.
    EXPECT_EQ(Pictures(),
              (QStringList{u"cube-orto.png"_s, u"old/cube-orto.png"_s, u"pyramid-orto.png"_s, u"solo-orto.png"_s}));
}

// Every student keeps pictures of their own, and the run goes on: groups
// whose pictures would meet keep their folders' names, and what still meets
// gets a number, in the order of the names' bytes.
TEST_F(FolderLayoutTest, FilesThatWouldShareAPictureGetPicturesOfTheirOwn)
{
    // files is what the command line names, read the files in the order of their printed lines,
    // pictures the result as Pictures sorts it. The two orders differ for twins: cube.txt is read
    // first, but Cube.txt has the lowest bytes and so keeps its name without a number.
    const struct {
        const char* what;
        QStringList files;
        QStringList read;
        QStringList pictures;
    } cases[] = {
        {"two files of one name",
         {u"group/ivanov/cube.txt"_s, u"group/petrov/cube.txt"_s},
         {u"group/ivanov/cube.txt"_s, u"group/petrov/cube.txt"_s},
         {u"ivanov/cube-orto.png"_s, u"petrov/cube-orto.png"_s}},
        {"a file beside a folder's file",
         {u"group/ivanov"_s, u"group/petrov/cube.txt"_s},
         {u"group/ivanov/cube.txt"_s, u"group/ivanov/old/cube.txt"_s, u"group/ivanov/pyramid.txt"_s,
          u"group/petrov/cube.txt"_s},
         {u"ivanov/cube-orto.png"_s, u"ivanov/old/cube-orto.png"_s, u"ivanov/pyramid-orto.png"_s,
          u"petrov/cube-orto.png"_s}},
        {"two groups with a student's folder of one name",
         {u"group"_s, u"group2"_s},
         {u"group/ivanov/cube.txt"_s, u"group/ivanov/old/cube.txt"_s, u"group/ivanov/pyramid.txt"_s,
          u"group/petrov/cube.txt"_s, u"group/sidorova/CUBE.TXT"_s, u"group/task.txt"_s, u"group2/ivanov/cube.txt"_s},
         {u"group/ivanov/cube-orto.png"_s, u"group/ivanov/old/cube-orto.png"_s, u"group/ivanov/pyramid-orto.png"_s,
          u"group/petrov/cube-orto.png"_s, u"group/sidorova/CUBE-orto.png"_s, u"group/task-orto.png"_s,
          u"group2/ivanov/cube-orto.png"_s}},
        {"two groups of one name",
         {u"other/group2"_s, u"group2"_s},
         {u"other/group2/ivanov/cube.txt"_s, u"group2/ivanov/cube.txt"_s},
         {u"group2/ivanov/cube-orto.png"_s, u"group2/ivanov/cube~2-orto.png"_s}},
        {"names that differ only in case",
         {u"twins"_s},
         {u"twins/cube.txt"_s, u"twins/cube.TXT"_s, u"twins/Cube.txt"_s},
         {u"Cube-orto.png"_s, u"cube~2-orto.png"_s, u"cube~3-orto.png"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Pictures lists whatever is in the folder, so those of the case before must go.
        QDir(Path(u"out"_s)).removeRecursively();
        // With three jobs the files may finish in any order; the printed lines must still come in
        // the order of reading.
        QStringList arguments = {u"-j"_s, u"3"_s, u"-o"_s, Path(u"out"_s)};
        QString expected;
        for (const QString& file : c.files)
            arguments << Path(file);
        for (const QString& file : c.read)
            expected += Path(file) + u": 2 lines\n"_s;

        const RenderRun run = RenderRun::Of(arguments);

        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(QString::fromStdString(run.FileLines()), expected);
        EXPECT_EQ(Pictures(), c.pictures);
    }
}

// A folder named twice, or inside another one named, is read once; so is a
// file named twice. Named from the group's folder, as a teacher would.
TEST_F(FolderLayoutTest, WhatIsNamedTwiceIsReadOnce)
{
    // Whichever name comes first on the command line is the one printed. With ivanov/old named
    // before ivanov, its cube.txt is read first and then left out when ivanov is searched.
    const struct {
        const char* what;
        QStringList files;
        QStringList read;
    } cases[] = {
        {"a folder by two names",
         {u"ivanov"_s, u"ivanov/old/.."_s},
         {u"ivanov/cube.txt"_s, u"ivanov/old/cube.txt"_s, u"ivanov/pyramid.txt"_s}},
        {"a folder inside another",
         {u"ivanov/old"_s, u"ivanov"_s},
         {u"ivanov/old/cube.txt"_s, u"ivanov/cube.txt"_s, u"ivanov/pyramid.txt"_s}},
        {"a file by two names", {u"task.txt"_s, u"./task.txt"_s}, {u"task.txt"_s}},
    };
    // The current folder belongs to the whole process, so it is put back at the end for the tests
    // that follow. The loop uses only EXPECT checks, because a failed ASSERT would return before
    // that.
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(Path(u"group"_s)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString expected;
        for (const QString& file : c.read)
            expected += file + u": 2 lines\n"_s;

        // The names are passed as they stand, relative to the group's folder, and are expected
        // back in the same form.
        const RenderRun run = RenderRun::Of(QStringList{u"-o"_s, Path(u"out"_s)} + c.files);

        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(QString::fromStdString(run.FileLines()), expected);
    }
    QDir::setCurrent(current);
}

} // namespace
