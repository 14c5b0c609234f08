// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTextRewrite.h"
#include "ModelFileReader.h"
#include "WireframeModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct RewriteCase {
    const char* name;
    std::string text;
    // The line's place in the order of reading, not the number written in the text. The cases
    // accept 0 to 49; -1 and 50 are there to be refused.
    int index;
    ModelLine line;
    // Nothing when the text must be refused.
    std::optional<std::string> rewritten;
};

// GoogleTest prints the case by its name in a failure; without this it would dump the raw bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const RewriteCase& c)
{
    return out << c.name;
}

// Lines 0..count-1 of zeros, as the rewrite adds them.
std::string ZeroLines(int count)
{
    // A count of 2 gives "0 0 0 0 0 0 0\n1 0 0 0 0 0 0\n", and 0 gives an empty text.
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(i) + " 0 0 0 0 0 0\n";
    return text;
}

const std::string kDemo = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0";

const RewriteCase kCases[] = {
    {"OneNumberOfALineKeepsTheRest",
     kDemo,
     1,
     {0, 10, 0, 20, 55, 0},
     " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 55  0\r\n 2 20 40  0 40 10  0"},
    {"EveryNumberOfTheFirstLine",
     kDemo,
     0,
     {-1, 2147483647, -2147483648, 100, 0, 7},
     " 0 -1 2147483647  -2147483648  100 0  7\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0"},
    {"LastLineWithoutLineBreak",
     kDemo,
     2,
     {1, 2, 3, 4, 5, 6},
     " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 1 2  3 4 5  6"},
    // The reader takes groups, not text lines.
    {"GroupOverTwoTextLines", "9 1 2\n3 4 5 6\n", 0, {7, 7, 7, 7, 7, 7}, "9 7 7\n7 7 7 7\n"},
    {"LineNumberInTheTextIsKeptWhateverItSays", "5 1 1 1 1 1 1", 0, {2, 2, 2, 2, 2, 2}, "5 2 2 2 2 2 2"},
    {"NextLineIsAdded", "0 1 2 3 4 5 6\n", 1, {6, 5, 4, 3, 2, 1}, "0 1 2 3 4 5 6\n1 6 5 4 3 2 1\n"},
    {"LinesInBetweenAreAddedAsZeros",
     "0 1 2 3 4 5 6",
     3,
     {9, 9, 9, 9, 9, 9},
     "0 1 2 3 4 5 6\n1 0 0 0 0 0 0\n2 0 0 0 0 0 0\n3 9 9 9 9 9 9\n"},
    {"EmptyText", "", 0, {1, 2, 3, 4, 5, 6}, "0 1 2 3 4 5 6\n"},
    {"TextOfWhiteSpaceOnly", "  \r\n", 0, {1, 2, 3, 4, 5, 6}, "  \r\n0 1 2 3 4 5 6\n"},
    {"LastLineOfTheModel", "", 49, {1, 1, 1, 1, 1, 1}, ZeroLines(49) + "49 1 1 1 1 1 1\n"},
    {"ProblemAfterTheLineDoesNotMatter", "0 1 2 3 4 5 6\n1 x", 0, {0, 0, 0, 0, 0, 0}, "0 0 0 0 0 0 0\n1 x"},
    {"ProblemBeforeTheLineIsRefused", "0 1 2 x 4 5 6\n1 1 1 1 1 1 1", 1, {0, 0, 0, 0, 0, 0}, std::nullopt},
    {"GroupThatBreaksOffIsRefused", "0 1 2 3", 0, {0, 0, 0, 0, 0, 0}, std::nullopt},
    {"LineAfterABrokenGroupIsRefused", "0 1 2 3", 2, {0, 0, 0, 0, 0, 0}, std::nullopt},
    {"NoLineFifty", kDemo, 50, {0, 0, 0, 0, 0, 0}, std::nullopt},
    {"NoLineBelowZero", kDemo, -1, {0, 0, 0, 0, 0, 0}, std::nullopt},
};

class ModelTextRewriteTest : public testing::TestWithParam<RewriteCase> {};

TEST_P(ModelTextRewriteTest, SetsTheLineWhereTheReaderFindsIt)
{
    // The text and the refusal are checked by one comparison of optionals; a refused case has no
    // text to read back and ends there.
    const RewriteCase& c = GetParam();
    const std::optional<std::string> rewritten = ModelTextRewrite::SetLine(c.text, c.index, c.line);
    ASSERT_EQ(rewritten, c.rewritten);
    if (!rewritten)
        return;
    // Read back, the line is the one set and the others are as before.
    WireframeModel before;
    WireframeModel after;
    ReadModelText(before, c.text);
    ReadModelText(after, *rewritten);
    for (int i = 0; i < WireframeModel::kCapacity; ++i)
        EXPECT_EQ(after.Line(i), i == c.index ? c.line : before.Line(i)) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelTextRewriteTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RewriteCase>& param) {
                             // These become parts of test names, so they must be unique and keep
                             // to letters, digits and underscores.
                             return std::string(param.param.name);
                         });

} // namespace
