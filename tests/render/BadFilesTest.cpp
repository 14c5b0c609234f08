// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fifo.h"
#include "ModelFolder.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

#include <QDir>
#include <QFile>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// Runs the renderer on one malformed or unreadable model file together with a good one, and checks
// that the report places the problem while the good file is still read. A row of the table holds
// either the file's bytes or a marker in angle brackets, which the test body turns into a missing
// path, a folder, a FIFO or a link to a device. The expected report is the row's text with %1
// replaced by the file's path, followed by the good file's line.
const QString kBadNumbers = u"Проблема с вводом строк из 7 чисел типа Integer из исходного файла."_s;

// One line more than the 50 that are read. Line i is the segment from (i, 0, 0) to (i, 1, 0), so
// no two coincide and no warning about a repeated segment joins the report.
QByteArray FiftyOneLines()
{
    QByteArray text;
    for (int i = 0; i <= 50; ++i)
        text += QByteArray::number(i) + ' ' + QByteArray::number(i) + " 0 0 " + QByteArray::number(i) + " 1 0\r\n";
    return text;
}

struct BadFile {
    const char* what;
    QByteArray content;
    // After "FILE: "; %1 is the file's path.
    QString report;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name instead of the
// struct's bytes.
void PrintTo(const BadFile& param, std::ostream* out)
{
    *out << param.what;
}

class BadFilesTest : public ModelFolder, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFilesTest, ReportsTheProblemWhereItBegins)
{
    const BadFile& bad = GetParam();
    // Only a path so far: for "<missing>" nothing is ever created there.
    QString file = Path(u"student.txt"_s);
    if (bad.content == "<folder>")
        ASSERT_TRUE(QDir().mkpath(file));
    else if (bad.content == "<fifo>")
        ASSERT_TRUE(Fifo::Make(file));
    else if (bad.content == "<device>")
        ASSERT_TRUE(QFile::link(u"/dev/zero"_s, file));
    else if (bad.content != "<missing>")
        Write(u"student.txt"_s, bad.content);
    const QString goodFile = Write(u"good.txt"_s, "0 1 2 3 4 5 6");

    // Declared outside the lambda so that its results can be checked after the guarded call.
    // Opening a FIFO for reading can wait for a writer, which the guard turns into a failure.
    RenderRun run;
    EXPECT_TRUE(Fifo::ReturnsWithoutBlocking(file, [&] {
        run = RenderRun::Of({u"-o"_s, Path(u"out"_s), file, goodFile});
    })) << "wireframe-render waited for a writer";

    // One bad file is enough for status 1, although the good one is read.
    EXPECT_EQ(run.status, 1);
    const QString good = Path(u"good.txt"_s) + u": 1 line\n"_s;
    EXPECT_EQ(QString::fromStdString(run.FileLines()),
              file + u": "_s + QString(bad.report).replace(u"%1"_s, file) + u'\n' + good);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadFilesTest,
    ::testing::Values(
        BadFile{"a group cut short", "0 1 2 3",
                u"0 lines; problem: "_s + kBadNumbers
                    + u" (line 1, column 1)\n"
                      u"%1:1:1: warning: 4 numbers instead of 7"_s},
        // Not the end of the file, where the group that
        // breaks off lies: the line that put it out of step.
        BadFile{"a line with six numbers", " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40\r\n 2 20 40  0 40 10  0\r\n",
                u"2 lines; problem: "_s + kBadNumbers
                    + u" (line 2, column 2)\n"
                      u"%1:2:2: warning: 6 numbers instead of 7"_s},
        BadFile{"a letter for a number", " 0 40 10  0  0 10  0\r\n 1  0 10 x 20 40  0",
                u"1 line; problem: "_s + kBadNumbers + u" (line 2, column 10)"_s},
        BadFile{"a number beyond 32 bits", "0 1 2 3 4 5 99999999999",
                u"0 lines; problem: "_s + kBadNumbers + u" (line 1, column 13)"_s},
        BadFile{"more than 50 lines", FiftyOneLines(),
                // The problem, and no warning that says it again.
                u"50 lines; problem: В файле больше 50 линий: прочитаны первые 50. (line 51, column 1)"_s},
        BadFile{"no such file", "<missing>", u"0 lines; problem: Cannot open file %1 (no such file)."_s},
        BadFile{"a folder without model files", "<folder>",
                u"0 lines; problem: No model files (*.txt) in this folder."_s},
        BadFile{"a FIFO", "<fifo>", u"0 lines; problem: Cannot open file %1 (not a regular file)."_s},
        BadFile{"a device", "<device>", u"0 lines; problem: Cannot open file %1 (not a regular file)."_s},
        BadFile{"too large for the editor", QByteArray(1024 * 1024 + 1, ' '),
                u"0 lines; problem: Text exceeds memo capacity."_s}),
    [](const ::testing::TestParamInfo<BadFile>& param) {
        // Parameter names may hold only letters, digits and underscores and must be unique: "a
        // group cut short" becomes a_group_cut_short.
        std::string name = param.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
