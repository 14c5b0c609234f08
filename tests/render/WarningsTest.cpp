// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "RenderRun.h"

using namespace Qt::StringLiterals;

namespace {

class WarningsTest : public ModelFolder {};

TEST_F(WarningsTest, PointAtZeroLengthAndRepeatedSegmentsWithoutMakingAProblem)
{
    const QString file = Write(u"student.txt"_s, " 0  0  0  0  0  0  0\r\n"
                                                 " 1 10 20 30 40 50 60\r\n"
                                                 " 2  5  5  5  5  5  5\r\n"
                                                 "    3 40 50 60 10 20 30\r\n");

    const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), file});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(QString::fromStdString(run.out),
              u"%1: 4 lines\n"
              "%1:1:2: warning: zero-length segment (model line 0)\n"
              "%1:3:2: warning: zero-length segment (model line 2)\n"
              "%1:4:5: warning: the same segment as at 2:2 (model lines 1 and 3)\n"_s.arg(file));
}

// The program's editor does not show a byte order mark, and the places in
// the file do not count it.
TEST_F(WarningsTest, ByteOrderMarkTakesNoPlaceInTheFile)
{
    const QString file = Write(u"student.txt"_s, "\xEF\xBB\xBF 0  0  0  0  0  0  0\r\n");

    const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), file});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(QString::fromStdString(run.out),
              u"%1: 1 line\n%1:1:2: warning: zero-length segment (model line 0)\n"_s.arg(file));
}

// A file without a single line draws an empty picture as the program does,
// but there is nothing to grade: a warning, and a problem for the exit
// status, also among clean files.
TEST_F(WarningsTest, AFileWithoutLinesIsAnEmptyModelAndAProblem)
{
    const QString good = Write(u"good.txt"_s, " 0 40 10  0  0 10  0\r\n");
    for (const QByteArray& bytes : {QByteArray(), QByteArray(" \r\n\t\r\n"), QByteArray("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString file = Write(u"empty.txt"_s, bytes);

        const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), good, file});

        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(QString::fromStdString(run.out),
                  u"%1: 1 line\n%2: 0 lines\n%2:1:1: warning: empty model\n"_s.arg(good, file));
    }
}

} // namespace
