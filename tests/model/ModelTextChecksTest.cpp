// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTextChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Remark = ModelTextChecks::Remark;
using Kind = Remark::Kind;

// A remark as a test states it: the text it is about rather than its offsets.
struct Seen {
    Kind kind;
    int line;
    int column;
    std::u16string text;
    int count = 0;
    int modelLine = -1;
    std::int32_t value = 0;
    int earlierModelLine = -1;
    int earlierLine = 0;
    int earlierColumn = 0;

    bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& seen, std::ostream* out)
{
    static const char* const kKinds[] = {"WrongCount", "OutOfRange", "Point", "Repeat", "PastCapacity"};
    *out << kKinds[int(seen.kind)] << " at " << seen.line << ':' << seen.column << " \"";
    for (const char16_t unit : seen.text) {
        if (unit >= 0x20 && unit < 0x7F) {
            *out << char(unit);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(unit));
            *out << escaped;
        }
    }
    *out << "\" count " << seen.count << " model line " << seen.modelLine << " value " << seen.value << " earlier "
         << seen.earlierModelLine << " at " << seen.earlierLine << ':' << seen.earlierColumn;
}

Seen Count(int line, int column, std::u16string text, int count)
{
    return {.kind = Kind::WrongCount, .line = line, .column = column, .text = std::move(text), .count = count};
}

Seen Range(int line, int column, std::u16string text, int modelLine, std::int32_t value)
{
    return {.kind = Kind::OutOfRange,
            .line = line,
            .column = column,
            .text = std::move(text),
            .modelLine = modelLine,
            .value = value};
}

Seen Point(int line, int column, std::u16string text, int modelLine)
{
    return {.kind = Kind::Point, .line = line, .column = column, .text = std::move(text), .modelLine = modelLine};
}

Seen Repeat(int line, int column, std::u16string text, int modelLine, int earlierModelLine, int earlierLine,
            int earlierColumn)
{
    return {.kind = Kind::Repeat,
            .line = line,
            .column = column,
            .text = std::move(text),
            .modelLine = modelLine,
            .earlierModelLine = earlierModelLine,
            .earlierLine = earlierLine,
            .earlierColumn = earlierColumn};
}

Seen Past(int line, int column, std::u16string text)
{
    return {.kind = Kind::PastCapacity, .line = line, .column = column, .text = std::move(text)};
}

std::vector<Seen> Checked(const std::u16string& text)
{
    std::vector<Seen> seen;
    for (const Remark& r : ModelTextChecks::Check(text)) {
        EXPECT_LE(r.start + r.length, text.size());
        seen.push_back({r.kind, r.line, r.column, text.substr(r.start, r.length), r.count, r.modelLine, r.value,
                        r.earlierModelLine, r.earlierLine, r.earlierColumn});
    }
    return seen;
}

// Lines 0..count-1, one to a text line: line i is (i, i+1, i+2)-(i+3, i+4, i+5).
std::u16string NumberedGroups(int count)
{
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        std::string line = std::to_string(i);
        for (int k = 0; k < 6; ++k)
            line += ' ' + std::to_string(i + k);
        text += std::u16string(line.begin(), line.end()) + u'\n';
    }
    return text;
}

struct ChecksCase {
    const char* name;
    std::u16string text;
    std::vector<Seen> remarks;
};

void PrintTo(const ChecksCase& c, std::ostream* out)
{
    *out << c.name;
}

const ChecksCase kCases[] = {
    {"DemoTextIsClean",
     u" 0 40 10  0  0 10  0\n 1  0 10  0 20 40  0\n 2 20 40  0 40 10  0\n 3 40 10  0 20 20 40\n"
     u" 4  0 10  0 20 20 40\n 5 20 40  0 20 20 40",
     {}},
    {"EmptyText", u"", {}},
    // White space alone, before and after the numbers, and the reader's
    // other white space (tab, vertical tab, form feed) make no remark.
    {"WhiteSpaceIsNoWord", u"\t \n  0 1 2\t3 4\v5 6  \n\f\n\n", {}},
    // The six and the eight make up one group each, so the reader is
    // content: only the lines show the mistake.
    {"LinesWithSixAndEightNumbers",
     u"0 10 20 30 40 50 60\n1 10 20 30 40 50\n 2 1 2 3 4 5 6 7\n",
     {Count(2, 1, u"1 10 20 30 40 50", 6), Count(3, 2, u"2 1 2 3 4 5 6 7", 8)}},
    {"GroupOverTwoLines", u"0 1 2\n3 4 5 6", {Count(1, 1, u"0 1 2", 3), Count(2, 1, u"3 4 5 6", 4)}},
    {"CrCrLfAndLfBreakLines",
     u"0 1 2 3 4 5\r1 2 3 4 5 6 7\r\n\r\n 9 9\n",
     {Count(1, 1, u"0 1 2 3 4 5", 6), Count(4, 2, u"9 9", 2)}},
    // Words, not numbers: a no-break space joins two numbers into one word.
    {"NoBreakSpaceJoinsNumbers", u"0 1 2\u00A03 4 5 6\n1 7 8 9 10 11 12", {Count(1, 1, u"0 1 2\u00A03 4 5 6", 6)}},
    {"CoordinateOutsideTheRangeFirstOneNamed",
     u"0 10 20 30 40 50 60\n1 10 20 101 -1 50 60\n7 100 0 100 0 0 0\n",
     {Range(2, 9, u"101", 1, 101)}},
    // The line number is read and dropped: it is no coordinate.
    {"LineNumberIsNoCoordinate", u"-5 1 2 3 4 5 6\n250 1 2 3 4 5 7", {}},
    {"PointAndThePointAgain",
     u"0 5 5 5 5 5 5\n1 1 2 3 4 5 6\n  2 5 5 5 5 5 5\n",
     {Point(1, 1, u"0 5 5 5 5 5 5", 0), Point(3, 3, u"2 5 5 5 5 5 5", 2), Repeat(3, 3, u"2 5 5 5 5 5 5", 2, 0, 1, 1)}},
    {"RepeatEitherWayRound",
     u"0 1 2 3 4 5 6\n1 7 8 9 10 11 12\n 2 4 5 6 1 2 3\n3 7 8 9 10 11 12\n",
     {Repeat(3, 2, u"2 4 5 6 1 2 3", 2, 0, 1, 1), Repeat(4, 1, u"3 7 8 9 10 11 12", 3, 1, 2, 1)}},
    // The reader's groups, wherever the lines break them: a model line
    // that begins in one text line is placed there.
    {"ModelLinesAsTheReaderFillsThem",
     u"0 1 2 3 4 5\n6 0 200 0 7 7 7 7\n",
     {Count(1, 1, u"0 1 2 3 4 5", 6), Count(2, 1, u"6 0 200 0 7 7 7 7", 8), Range(2, 5, u"200", 1, 200)}},
    // The reader stops at a word that is no number and fills nothing after
    // it; the text lines are still counted.
    {"ModelLinesStopWhereTheReaderStops",
     u"0 1 2 3 4 5 6\n1 1 2 x 4 5 6\n2 5 5 5 5 5 5\n3 1 2\n",
     {Count(4, 1, u"3 1 2", 3)}},
    {"ModelLinesStopAtAGroupThatBreaksOff", u"0 5 5 5 5 5", {Count(1, 1, u"0 5 5 5 5 5", 6)}},
    // One remark at the first text after the fiftieth line, to the end of
    // its text line; the lines after it are not counted.
    {"MoreThanFiftyLines", NumberedGroups(50) + u"  50 1 2 3 4 5  \n51 x\n", {Past(51, 3, u"50 1 2 3 4 5")}},
    {"MoreThanFiftyLinesFromInsideALine",
     NumberedGroups(49) + u"49 9 9 9 1 1 1  x y \n",
     {Count(50, 1, u"49 9 9 9 1 1 1  x y", 9), Past(50, 17, u"x y")}},
    {"FiftyLinesAndWhiteSpace", NumberedGroups(50) + u" \n\t\n", {}},
};

class ModelTextChecksTest : public ::testing::TestWithParam<ChecksCase> {};

TEST_P(ModelTextChecksTest, FindsTheRemarksInTheOrderOfTheText)
{
    const ChecksCase& c = GetParam();
    EXPECT_EQ(Checked(c.text), c.remarks);
}

INSTANTIATE_TEST_SUITE_P(Texts, ModelTextChecksTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A text of hundreds of short lines: the counts stop at the fiftieth line
// with words, blank lines not counted, so that the list stays short.
TEST(ModelTextChecks, TextLinesAreCountedUpToTheFiftiethWithWords)
{
    std::u16string text;
    for (int i = 0; i < 300; ++i)
        text += u"1 2 3 4 5 6\n\n";

    std::vector<Remark> counts = ModelTextChecks::Check(text);
    std::erase_if(counts, [](const Remark& r) { return r.kind != Kind::WrongCount; });

    ASSERT_EQ(counts.size(), 50u);
    EXPECT_EQ(counts.back().line, 99);
}

} // namespace
