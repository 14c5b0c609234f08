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

const ProblemCase kCases[] = {
    {"NotAWholeNumber", "0 1 2 3 4 5 6\r\n1 1 2 3 4 5 6\r\n2 1 2 3 1.5 5 6\r\n", u"1.5"_s, 3, 9,
     u"Строка 3, позиция 9: «1.5»"_s},
    {"LetterGluedToANumber", "0 1 2 3 4 5 6x\n", u"6x"_s, 1, 13, u"Строка 1, позиция 13: «6x»"_s},
    {"LoneSign", "0 1 2 - 4 5 6", u"-"_s, 1, 7, u"Строка 1, позиция 7: «-»"_s},
    {"NumberBeyondThirtyTwoBits", "0 1 2\n  2147483648 4 5 6", u"2147483648"_s, 2, 3,
     u"Строка 2, позиция 3: «2147483648»"_s},
    {"GroupBreaksOffAtTheEnd", "0 1 2 3 4 5 6\n\n   1 1 2\n 3 4\n\n", u"1 1 2\n 3 4"_s, 3, 4,
     u"Строка 3, позиция 4: «1 1 2 3 4»"_s},
    {"LongGroupIsShortened", "0 1000 2000 3000 4000 5000", u"0 1000 2000 3000 4000 5000"_s, 1, 1,
     u"Строка 1, позиция 1: «0 1000 2000 3000 40…»"_s},
    {"TextAfterTheFiftiethGroup", NumberedGroups(50) + "  x y", u"x"_s, 51, 3, u"Строка 51, позиция 3: «x»"_s},
    {"FiftyFirstGroup", NumberedGroups(51), u"5"_s, 51, 1, u"Строка 51, позиция 1: «5»"_s},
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
