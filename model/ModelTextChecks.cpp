// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTextChecks.h"

#include "ModelFileScanner.h"
#include "ModelLine.h"
#include "Segment.h"
#include "WireframeModel.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

using Remark = ModelTextChecks::Remark;
using Kind = Remark::Kind;

// The reader's white space ("%d" in the "C" locale).
bool IsWhiteSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool IsLineBreak(char16_t c)
{
    return c == u'\r' || c == u'\n';
}

// Takes no column of its own.
bool IsSecondHalfOfPair(std::u16string_view text, std::size_t i)
{
    return i > 0 && text[i] >= 0xDC00 && text[i] <= 0xDFFF && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF;
}

// The text lines with words that are not seven, among the first fifty
// lines that hold words.
std::vector<Remark> WrongCounts(std::u16string_view text)
{
    // Splits the text at white space and line breaks without asking whether a word is a number, so
    // "1 a 2" counts as three words.
    std::vector<Remark> remarks;
    // One record is reused for every text line. A count of 0 means no word has been met yet; the
    // first word then overwrites the line, column and start left from the line before.
    Remark words{.kind = Kind::WrongCount};
    std::size_t wordsEnd = 0;
    bool inWord = false;
    int line = 1;
    int column = 1;
    int linesWithWords = 0;
    const auto finishLine = [&] {
        if (words.count > 0)
            ++linesWithWords;
        if (words.count > 0 && words.count != ModelTextChecks::kNumbersPerLine) {
            // Runs from the first word to the end of the last, leaving out white space on both
            // sides: "  1 2 3 " has start 2 and wordsEnd 7, so length 5.
            words.length = wordsEnd - words.start;
            remarks.push_back(words);
        }
        words.count = 0;
        inWord = false;
    };
    for (std::size_t i = 0; i < text.size() && linesWithWords < WireframeModel::kCapacity; ++i) {
        const char16_t c = text[i];
        if (IsLineBreak(c)) {
            finishLine();
            // The LF of a CR LF is stepped over here, or it would count as a second line break and
            // shift the numbers of the lines below.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            column = 1;
            continue;
        }
        if (IsWhiteSpace(c)) {
            inWord = false;
        } else {
            if (!inWord) {
                if (words.count == 0) {
                    words.line = line;
                    words.column = column;
                    words.start = i;
                }
                ++words.count;
            }
            inWord = true;
            wordsEnd = i + 1;
        }
        if (!IsSecondHalfOfPair(text, i))
            ++column;
    }
    // The last text line may end without a line break, so nothing in the loop has closed it.
    if (linesWithWords < WireframeModel::kCapacity)
        finishLine();
    return remarks;
}

// One number of a group as the reader reads it, with its place.
struct Number {
    std::int32_t value = 0;
    int line = 0;
    int column = 0;
    std::size_t start = 0;
    // One past the number's last digit, so that end minus start is a length.
    std::size_t end = 0;
};

using Group = std::array<Number, ModelTextChecks::kNumbersPerLine>;

Remark RemarkAt(Kind kind, int modelLine, const Number& from, std::size_t end)
{
    // The fields that only some kinds use, such as value and the earlier place, are left for the
    // caller to fill.
    Remark remark{.kind = kind, .line = from.line, .column = from.column, .start = from.start};
    remark.length = end - from.start;
    remark.modelLine = modelLine;
    return remark;
}

// The model line a group fills; its first number, the line number, is
// dropped as the reader drops it.
ModelLine LineOf(const Group& group)
{
    return {group[1].value, group[2].value, group[3].value, group[4].value, group[5].value, group[6].value};
}

// The remarks on the model lines of the groups the reader fills, and on the
// content after the fiftieth.
std::vector<Remark> ModelLineRemarks(std::u16string_view text)
{
    std::vector<Remark> remarks;
    ModelFileScanner scanner(text);
    // The first group of each segment, with its model line.
    std::map<Segment, std::pair<int, Number>> first;
    for (int i = 0; i < WireframeModel::kCapacity; ++i) {
        Group group;
        for (Number& number : group) {
            // A group cut short or holding a bad number ends the pass, as it ends the reader's.
            // The remarks on the groups before it are kept.
            if (scanner.ReadInteger(number.value) != ModelFileScanner::Outcome::Value)
                return remarks;
            number.line = scanner.TokenStart().line;
            number.column = scanner.TokenStart().column;
            number.start = scanner.TokenStartOffset();
            number.end = scanner.NextOffset();
        }

        const std::size_t end = group.back().end;
        const Segment segment(LineOf(group));
        if (segment.IsPoint())
            remarks.push_back(RemarkAt(Kind::Point, i, group[0], end));
        // emplace leaves an existing entry alone, so a third copy of a segment refers to the first
        // one, not to the second.
        const auto [earlier, isFirst] = first.emplace(segment, std::pair{i, group[0]});
        if (!isFirst) {
            Remark repeat = RemarkAt(Kind::Repeat, i, group[0], end);
            repeat.earlierModelLine = earlier->second.first;
            repeat.earlierLine = earlier->second.second.line;
            repeat.earlierColumn = earlier->second.second.column;
            remarks.push_back(repeat);
        }
        // The search starts past the line number, which may have any value, and stops at the first
        // coordinate out of range: a group gets at most one such remark.
        const auto outside = std::find_if(group.begin() + 1, group.end(), [](const Number& number) {
            return number.value < ModelTextChecks::kLowest || number.value > ModelTextChecks::kHighest;
        });
        if (outside != group.end()) {
            Remark range = RemarkAt(Kind::OutOfRange, i, *outside, outside->end);
            range.value = outside->value;
            remarks.push_back(range);
        }

        if (scanner.AtEnd())
            return remarks;
    }

    if (scanner.SkipWhiteSpace()) {
        const std::size_t start = scanner.NextOffset();
        std::size_t end = start;
        // The remark covers the rest of this text line only, up to its last character that is not
        // white space: for "8 9  " end is start + 3.
        for (std::size_t i = start; i < text.size() && !IsLineBreak(text[i]); ++i)
            if (!IsWhiteSpace(text[i]))
                end = i + 1;
        const Number from{.line = scanner.Next().line, .column = scanner.Next().column, .start = start};
        remarks.push_back(RemarkAt(Kind::PastCapacity, -1, from, end));
    }
    return remarks;
}

} // namespace

// Joins two passes that count differently: the first goes by text lines, the second by groups of
// seven numbers, which may run across line breaks.
std::vector<ModelTextChecks::Remark> ModelTextChecks::Check(std::u16string_view text)
{
    std::vector<Remark> remarks = WrongCounts(text);
    const std::vector<Remark> modelLines = ModelLineRemarks(text);
    if (!modelLines.empty() && modelLines.back().kind == Kind::PastCapacity) {
        const std::size_t unread = modelLines.back().start;
        std::erase_if(remarks, [unread](const Remark& remark) { return remark.start >= unread; });
    }
    remarks.insert(remarks.end(), modelLines.begin(), modelLines.end());
    // A text line's remark comes before the model line's at the same place.
    std::stable_sort(remarks.begin(), remarks.end(),
                     [](const Remark& a, const Remark& b) { return a.start < b.start; });
    return remarks;
}
