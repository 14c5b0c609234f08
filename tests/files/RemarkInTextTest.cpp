// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RemarkInText.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A remark as the window shows it: the text a click selects, its place and
// its words.
struct Shown {
    QString selected;
    int line;
    int column;
    QString text;

    // Memberwise equality lets the test compare whole vectors, so a missing, extra or reordered
    // remark fails just as a wrong field does.
    bool operator==(const Shown&) const = default;
};

// Makes a failure readable, for example: "120" at 2:6: followed by the words of the remark.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << '"' << shown.selected.toStdString() << "\" at " << shown.line << ':' << shown.column << ": "
         << shown.text.toStdString();
}

// An editor text and the full list of remarks expected for it, in order. Lines that deserve no
// remark are covered too, because anything extra breaks the comparison.
struct RemarksCase {
    const char* name;
    QString text;
    std::vector<Shown> remarks;
};

void PrintTo(const RemarksCase& c, std::ostream* out)
{
    *out << c.name;
}

// Lines 0..count-1 of different segments, one to a text line.
QString NumberedLines(int count)
{
    QString text;
    // For i = 3 this gives "3 3 4 5 6 7 8": the line number, then six coordinates from i to i + 5.
    // The first arg fills both %1 marks. Coordinates must stay within 0..100, so count may not
    // exceed 96 if the lines are to draw no range remark.
    for (int i = 0; i < count; ++i)
        text += u"%1 %1 %2 %3 %4 %5 %6\n"_s.arg(i).arg(i + 1).arg(i + 2).arg(i + 3).arg(i + 4).arg(i + 5);
    return text;
}

const RemarksCase kCases[] = {
    {"Counts",
     u"0 1 2 3 4 5\n 1 2 3 4 5 6 7 8\n\n10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31\n1"_s,
     {{u"0 1 2 3 4 5"_s, 1, 1, u"Строка 1: 6 чисел вместо 7"_s},
      {u"1 2 3 4 5 6 7 8"_s, 2, 2, u"Строка 2: 8 чисел вместо 7"_s},
      {u"10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31"_s, 4, 1, u"Строка 4: 22 числа вместо 7"_s},
      {u"1"_s, 5, 1, u"Строка 5: 1 число вместо 7"_s}}},
    {"InvisibleCharacterInTheWordsIsNamed",
     u"0 1 2\u00A03 4 5 6\n0\t1 2 3 4 5"_s,
     {{u"0 1 2\u00A03 4 5 6"_s, 1, 1, u"Строка 1: 6 чисел вместо 7 (неразрывный пробел)"_s},
      {u"0\t1 2 3 4 5"_s, 2, 1, u"Строка 2: 6 чисел вместо 7"_s}}},
    {"CoordinateOutOfRange",
     u"0 10 20 30 40 50 60\n1 10 120 30 40 50 60\n"_s,
     {{u"120"_s, 2, 6, u"Строка 2: координата 120 вне 0..100 (линия 1)"_s}}},
    {"PointAndRepeat",
     u"0 1 2 3 4 5 6\n1 5 5 5 5 5 5\n 2 4 5 6 1 2 3"_s,
     {{u"1 5 5 5 5 5 5"_s, 2, 1, u"Строка 2: линия 1 вырождается в точку"_s},
      {u"2 4 5 6 1 2 3"_s, 3, 2, u"Строка 3: линия 2 повторяет линию 0 (строка 1)"_s}}},
    {"MoreThanFiftyLines",
     NumberedLines(50) + u"  50 1 2 3 4 5 6 \n51 1 2 3 4 5 6\n"_s,
     {{u"50 1 2 3 4 5 6"_s, 51, 3, u"Строка 51: больше 50 линий, дальше файл не читается"_s}}},
    // Places in the editor's characters after a surrogate pair and Cyrillic.
    {"PlacesInCharacters",
     u"\U0001F600\nЖ\n0 1"_s,
     {{u"\U0001F600"_s, 1, 1, u"Строка 1: 1 число вместо 7"_s},
      {u"Ж"_s, 2, 1, u"Строка 2: 1 число вместо 7"_s},
      {u"0 1"_s, 3, 1, u"Строка 3: 2 числа вместо 7"_s}}},
};

class RemarkInTextTest : public ::testing::TestWithParam<RemarksCase> {};

TEST_P(RemarkInTextTest, PlacesAndWordsTheRemarks)
{
    const RemarksCase& c = GetParam();
    std::vector<Shown> shown;
    for (const RemarkInText& r : FindRemarksInText(c.text))
        shown.push_back({c.text.mid(r.start, r.length), r.line, r.column, r.text});
    EXPECT_EQ(shown, c.remarks);
}

// The case name is used as the test's suffix, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Texts, RemarkInTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RemarkInText, RussianNumbersAgreeWithTheCount)
{
    // The last digit picks the form, 1 for "число" and 2 to 4 for "числа", unless the last two
    // digits are 11 to 14, which take "чисел". Hence 101 and 111 differ although both end in 1.
    const std::pair<int, const char*> cases[] = {
        {0, "0 чисел"},   {1, "1 число"},   {2, "2 числа"},   {4, "4 числа"},   {5, "5 чисел"},     {11, "11 чисел"},
        {12, "12 чисел"}, {14, "14 чисел"}, {21, "21 число"}, {22, "22 числа"}, {111, "111 чисел"}, {101, "101 число"}};
    for (const auto& [count, words] : cases)
        EXPECT_EQ(RussianNumbers(count), QString::fromUtf8(words)) << count;
}

} // namespace
