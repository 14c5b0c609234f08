// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "ProgramRun.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the renderer on small flawed models and compares its report, word for word, with the
// expected warnings and problems. Each test writes its bytes into the fixture's folder, runs the
// program on the file and checks the file lines, where places are given as line and column, both
// counted from one. Warnings alone leave the exit status at 0, while a problem makes it 1. The
// inputs also vary the encoding, the byte order mark and the report's language.
class WarningsTest : public ModelFolder {};

TEST_F(WarningsTest, PointAtZeroLengthAndRepeatedSegmentsWithoutMakingAProblem)
{
    // The last line is the second with its ends swapped, which still counts as the same segment.
    // Its four leading spaces put the first number, and so the warning, in column 5.
    const QString file = Write(u"student.txt"_s, " 0  0  0  0  0  0  0\r\n"
                                                 " 1 10 20 30 40 50 60\r\n"
                                                 " 2  5  5  5  5  5  5\r\n"
                                                 "    3 40 50 60 10 20 30\r\n");

    const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), file});

    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              u"%1: 4 lines\n"
              "%1:1:2: warning: zero-length segment\n"
              "%1:3:2: warning: zero-length segment\n"
              "%1:4:5: warning: the same segment as in line 2, column 2\n"_s.arg(file));
}

// The remarks the window lists under the editor, at the places the editor
// counts, in the report's language.
const QByteArray kEveryRemark = " 0 10 20 30 40 50 60\r\n"
                                " 1  5  5  5  5  5  5\r\n"
                                " 2 40 50 60 10 20 30\r\n"
                                " 3  0  0  0 120 0  0\r\n"
                                " 4  1  2  3\r\n"
                                " 4  5  6\r\n"
                                "  0\xC2\xA0"
                                "1 1 1 1 1 1\r\n";

TEST_F(WarningsTest, TheWindowsRemarksOnTheText)
{
    const QString file = Write(u"student.txt"_s, kEveryRemark);

    const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), file});
    const ProgramRun russian = ProgramRun::Of({u"-o"_s, Path(u"out"_s), file}, {{"LANG", "ru_RU.UTF-8"}});

    // The problem's text is Russian in both reports; only the words around it follow the language.
    const QString badNumbers = u"Проблема с вводом строк из 7 чисел типа Integer из исходного файла."_s;
    EXPECT_EQ(run.status, 1) << "the no-break space is no white space to the reader";
    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              u"%1: 5 lines; problem: %2 (line 7, column 3)\n"
              "%1:2:2: warning: zero-length segment\n"
              "%1:3:2: warning: the same segment as in line 1, column 2\n"
              "%1:4:13: warning: coordinate 120 outside 0..100\n"
              "%1:5:2: warning: 4 numbers instead of 7\n"
              "%1:6:2: warning: 3 numbers instead of 7\n"
              "%1:7:3: warning: 6 numbers instead of 7 (no-break space)\n"_s.arg(file, badNumbers));
    // The counts also exercise the Russian plural forms: 3 and 4 take "числа", 6 takes "чисел".
    EXPECT_EQ(QString::fromStdString(RenderRun::WithoutVerdicts(russian.out.toStdString())),
              u"%1: 5 линий; ошибка: %2 (строка 7, позиция 3)\n"
              "%1:2:2: предупреждение: отрезок нулевой длины\n"
              "%1:3:2: предупреждение: тот же отрезок, что и в строке 1, позиция 2\n"
              "%1:4:13: предупреждение: координата 120 вне 0..100\n"
              "%1:5:2: предупреждение: 4 числа вместо 7\n"
              "%1:6:2: предупреждение: 3 числа вместо 7\n"
              "%1:7:3: предупреждение: 6 чисел вместо 7 (неразрывный пробел)\n"_s.arg(file, badNumbers));
}

// Notepad's "Unicode": read as the window reads it, places in characters.
TEST_F(WarningsTest, Utf16FileIsReadWithItsPlaces)
{
    QByteArray bytes("\xFF\xFE");
    // A zero byte after each ASCII character makes it UTF-16, low byte first, as the mark FF FE
    // announces. Going through QByteArray leaves out the literal's terminating zero, which would
    // otherwise be encoded too.
    for (const char c : QByteArray(" 0 10 20 30 40 50 60\r\n 1 5 5 5 5 5 5\r\n 2 1 2\r\n"))
        bytes += QByteArray(1, c) + '\0';
    const QString file = Write(u"student.txt"_s, bytes);

    const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), file});

    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              u"%1: 2 lines; problem: Проблема с вводом строк из 7 чисел типа Integer из исходного файла. "
              "(line 3, column 2)\n"
              "%1:2:2: warning: zero-length segment\n"
              "%1:3:2: warning: 3 numbers instead of 7\n"_s.arg(file));
}

// The program's editor does not show a byte order mark, and the places in
// the file do not count it.
TEST_F(WarningsTest, ByteOrderMarkTakesNoPlaceInTheFile)
{
    const QString file = Write(u"student.txt"_s, "\xEF\xBB\xBF 0  0  0  0  0  0  0\r\n");

    const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), file});

    EXPECT_EQ(run.status, 0);
    // One space precedes the first number, so it stands in column 2; with the mark counted as a
    // character it would be column 3.
    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              u"%1: 1 line\n%1:1:2: warning: zero-length segment\n"_s.arg(file));
}

// A file without a single line draws an empty picture as the program does,
// but there is nothing to grade: a problem, for the exit status too, also
// among clean files, and not a warning besides.
TEST_F(WarningsTest, AFileWithoutLinesIsAnEmptyModelAndAProblem)
{
    const QString good = Write(u"good.txt"_s, " 0 40 10  0  0 10  0\r\n");
    // No bytes at all, white space only, and a byte order mark alone give the same report.
    for (const QByteArray& bytes : {QByteArray(), QByteArray(" \r\n\t\r\n"), QByteArray("\xEF\xBB\xBF")}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString file = Write(u"empty.txt"_s, bytes);

        // The clean file goes first, so the status of 1 shows that its success does not hide the
        // empty one.
        const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), good, file});

        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(QString::fromStdString(run.FileLines()),
                  u"%1: 1 line\n%2: 0 lines; problem: empty model\n"_s.arg(good, file));
    }
}

} // namespace
