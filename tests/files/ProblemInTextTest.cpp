// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProblemInText.h"

#include "EditorFile.h"
#include "FileBytes.h"
#include "ModelFileReader.h"
#include "WireframeModel.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct ProblemCase {
    const char* name;
    QByteArray file;
    // Nothing: nothing to select.
    std::optional<QString> selected;
    int line = 0;
    int column = 0;
    QString description;
};

void PrintTo(const ProblemCase& c, std::ostream* out)
{
    *out << c.name;
}

// Notepad's "Unicode": little-endian UTF-16 after its byte order mark.
QByteArray Utf16(const QString& text)
{
    QByteArray bytes("\xFF\xFE");
    for (const QChar c : text)
        bytes += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
    return bytes;
}

const QByteArray kDemo = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0\r\n"
                         " 3 40 10  0 20 20 40\r\n 4  0 10  0 20 20 40\r\n 5 20 40  0 20 20 40\r\n";

const ProblemCase kCases[] = {
    {"NotAWholeNumber", "0 1 2 3 4 5 6\r\n1 1 2 3 4 5 6\r\n2 1 2 3 1.5 5 6\r\n", u"1.5"_s, 3, 9,
     u"Строка 3, позиция 9: «1.5»"_s},
    {"LetterGluedToANumber", "0 1 2 3 4 5 6x\n", u"6x"_s, 1, 13, u"Строка 1, позиция 13: «6x»"_s},
    {"LoneSign", "0 1 2 - 4 5 6", u"-"_s, 1, 7, u"Строка 1, позиция 7: «-»"_s},
    {"NumberBeyondThirtyTwoBits", "0 1 2\n  2147483648 4 5 6", u"2147483648"_s, 2, 3,
     u"Строка 2, позиция 3: «2147483648»"_s},
    // A last line cut short is the group that breaks off.
    {"LongGroupIsShortened", "0 1000 2000 3000 4000 5000", u"0 1000 2000 3000 4000 5000"_s, 1, 1,
     u"Строка 1, позиция 1: «0 1000 2000 3000 40…»"_s},
    {"LastLineCutShort", kDemo + " 6 40 10", u"6 40 10"_s, 7, 2, u"Строка 7, позиция 2: «6 40 10»"_s},
    // A group that spans text lines: the first line whose count is wrong
    // put the groups out of step, not the end of the file.
    {"GroupBreaksOffOverTwoLines", "0 1 2 3 4 5 6\n\n   1 1 2\n 3 4\n\n", u"1 1 2"_s, 3, 4,
     u"Строка 3: 3 числа вместо 7"_s},
    {"SixNumbersPutTheGroupsOutOfStep", kDemo.sliced(0, 66) + " 3 40 10  0 20 20\r\n" + kDemo.sliced(88),
     u"3 40 10  0 20 20"_s, 4, 2, u"Строка 4: 6 чисел вместо 7"_s},
    // The group that breaks off lies on the last line alone, and still the
    // long line is to blame.
    {"EightNumbersPutTheGroupsOutOfStep", kDemo.sliced(0, 22) + " 1  0 10  0 20 40  0 7\r\n" + kDemo.sliced(44),
     u"1  0 10  0 20 40  0 7"_s, 2, 2, u"Строка 2: 8 чисел вместо 7"_s},
    {"TextAfterTheFiftiethGroup", NumberedGroups(50) + "  x y \t", u"x y"_s, 51, 3, u"Строка 51, позиция 3: «x y»"_s},
    {"FiftyFirstGroupIsQuotedWhole", NumberedGroups(52), u"50 1 2 3 4 5 6"_s, 51, 1,
     u"Строка 51, позиция 1: «50 1 2 3 4 5 6»"_s},
    {"LongFiftyFirstLineIsShortened", NumberedGroups(50) + "50 100 100 100 100 100 100 100 100 100 100",
     u"50 100 100 100 100 100 100 100 100 100 100"_s, 51, 1,
     u"Строка 51, позиция 1: «50 100 100 100 100 100 100 100 100 100 …»"_s},
    // Characters the editor does not show are shown and named.
    {"NoBreakSpaceIsNamed",
     "0 1 2 3 4 5 6\r\n0\xC2\xA0"
     "10 1 2 3 4 5 6\r\n",
     u"0\u00A010"_s, 2, 1, u"Строка 2, позиция 1: «0⍽10» (неразрывный пробел)"_s},
    {"CtrlZAfterTheLastLine", "0 1 2 3 4 5 6\r\n\x1A", u"\x1A"_s, 2, 1,
     u"Строка 2, позиция 1: «⟨^Z⟩» (символ Ctrl+Z)"_s},
    {"ByteOrderMarkInTheMiddle",
     "\xEF\xBB\xBF"
     "0 1 2 3 4 5 6\n\xEF\xBB\xBF"
     "1 2",
     u"\uFEFF"
     "1"_s,
     2, 1, u"Строка 2, позиция 1: «⟨BOM⟩1» (метка порядка байтов)"_s},
    {"TabAndControlCharacterInAGroup", "0\t1\v2", u"0\t1\v2"_s, 1, 1,
     u"Строка 1, позиция 1: «0→1⟨^K⟩2» (табуляция, управляющий символ)"_s},
    {"Utf16File", Utf16(u"0 1 2 3 4 5 6\r\n1 1 2 1.5 Ж"_s), u"1.5"_s, 2, 7, u"Строка 2, позиция 7: «1.5»"_s},
    {"Utf16FileWithNoBreakSpace", Utf16(u"0 1 2 3 4 5 6\r\n 1\u00A02"_s), u"1\u00A02"_s, 2, 2,
     u"Строка 2, позиция 2: «1⍽2» (неразрывный пробел)"_s},
    {"CleanModel", NumberedGroups(3), std::nullopt, 0, 0, {}},
    {"EmptyFile", "", std::nullopt, 0, 0, {}},
};

class ProblemInTextTest : public ::testing::TestWithParam<ProblemCase> {};

// Read as the load step reads: the editor's text from the file, the report
// from the reader.
TEST_P(ProblemInTextTest, SelectsTheOffendingTextAndNamesItsPlace)
{
    const ProblemCase& c = GetParam();
    QTemporaryDir folder;
    const QString path = folder.filePath(u"model.txt"_s);
    WriteBytes(path, c.file);
    const EditorText editor = EditorFile::Load(path);
    WireframeModel model;
    const ModelFileReport report = ReadModelFile(model, QFile::encodeName(path).toStdString());

    const std::optional<ProblemInText> problem = FindProblemInText(editor.text, editor.encoding, report);

    ASSERT_EQ(problem.has_value(), c.selected.has_value());
    if (!problem)
        return;
    EXPECT_EQ(editor.text.mid(problem->start, problem->length).toStdString(), c.selected->toStdString());
    EXPECT_EQ(problem->line, c.line);
    EXPECT_EQ(problem->column, c.column);
    EXPECT_EQ(problem->Description().toStdString(), c.description.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Files, ProblemInTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A report whose place lies outside the text (the file changed since) selects
// nothing rather than some other text.
TEST(ProblemInText, PlaceOutsideTheTextSelectsNothing)
{
    ModelFileReport report;
    report.problem = ModelFileReport::Problem::BadNumbers;
    report.problemLine = 3;
    report.problemColumn = 1;
    EXPECT_FALSE(FindProblemInText(u"0 1 2\n"_s, TextEncoding::Utf8, report));
    report.problemLine = 1;
    report.problemColumn = 40;
    EXPECT_FALSE(FindProblemInText(u"0 1 2\n"_s, TextEncoding::Utf8, report));
}

} // namespace
