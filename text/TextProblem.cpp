// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextProblem.h"

#include "ModelFileReader.h"
#include "TextInteger.h"
#include "TextRemark.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::size_t kExcerptLength = 20;
// A line of seven numbers up to 100 takes 27.
constexpr std::size_t kLineExcerptLength = 40;

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The second half of a surrogate pair.
bool EndsPair(std::u16string_view text, std::size_t i)
{
    return IsLowSurrogate(text[i]) && i > 0 && IsHighSurrogate(text[i - 1]);
}

// What the character at i takes of the reader's column.
int UnitsOf(std::u16string_view text, std::size_t i, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1251:
        return 1;
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        // A surrogate pair is one character.
        return EndsPair(text, i) ? 0 : 1;
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithBom:
        break;
    }
    const char16_t u = text[i];
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    // Each half of a surrogate pair stands for two of the pair's four bytes.
    return IsHighSurrogate(u) || IsLowSurrogate(u) ? 2 : 3;
}

// The character at a reader's column of a line, or nothing past its end.
std::optional<std::size_t> CharacterAt(std::u16string_view text, std::size_t lineStart, int column,
                                       TextEncoding encoding)
{
    long long units = 0;
    std::size_t i = lineStart;
    while (units < column - 1) {
        if (i >= text.size() || text[i] == u'\n')
            return std::nullopt;
        units += UnitsOf(text, i, encoding);
        ++i;
    }
    return i;
}

// The characters from one place to another, a surrogate pair as one.
int Characters(std::u16string_view text, std::size_t from, std::size_t to)
{
    int characters = 0;
    for (std::size_t i = from; i < to; ++i)
        characters += !EndsPair(text, i);
    return characters;
}

bool IsSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

void Quote(TextProblem& problem, std::u16string_view text, std::size_t maxCharacters)
{
    VisibleText::Excerpt excerpt = VisibleText::Quote(text.substr(problem.start, problem.length), maxCharacters);
    problem.excerpt = std::move(excerpt.text);
    problem.invisible = std::move(excerpt.kinds);
}

// The first text line with other than seven numbers, or nothing.
std::optional<TextRemark> FirstWrongCount(std::u16string_view text)
{
    const std::vector<TextRemark> remarks = TextRemark::FindAll(text);
    const auto found = std::find_if(remarks.begin(), remarks.end(), [](const TextRemark& remark) {
        return remark.remark.kind == ModelTextChecks::Remark::Kind::WrongCount;
    });
    if (found == remarks.end())
        return std::nullopt;
    return *found;
}

std::u16string Number(int value)
{
    std::u16string digits;
    for (const char c : std::to_string(value))
        digits += char16_t(c);
    return digits;
}

} // namespace

std::u16string TextProblem::Description() const
{
    if (!lineRemark.empty())
        return lineRemark;
    std::u16string description = u"Строка " + Number(line) + u", позиция " + Number(column) + u": «" + excerpt + u"»";
    if (!invisible.empty())
        description += u" (" + VisibleText::RussianNames(invisible) + u")";
    return description;
}

std::optional<TextProblem> TextProblem::Find(std::u16string_view text, TextEncoding encoding,
                                             const ModelFileReport& report)
{
    const bool badNumbers = report.problem == ModelFileReport::Problem::BadNumbers;
    if ((!badNumbers && !report.moreThanCapacity) || report.problemLine < 1 || report.problemColumn < 1)
        return std::nullopt;

    std::size_t lineStart = 0;
    for (int line = 1; line < report.problemLine; ++line) {
        lineStart = text.find(u'\n', lineStart);
        if (lineStart == std::u16string_view::npos)
            return std::nullopt;
        ++lineStart;
    }
    std::optional<std::size_t> at = CharacterAt(text, lineStart, report.problemColumn, encoding);
    if (!at || *at >= text.size())
        return std::nullopt;

    std::size_t start = *at;
    std::size_t end = *at + 1;
    std::size_t excerptLength = kExcerptLength;
    if (badNumbers) {
        // The whole word: "1.5" rather than the "." where "%d" stopped.
        while (start > lineStart && !IsSpace(text[start - 1]))
            --start;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        // A word that is a number starts a group that the file ends inside.
        if (TextInteger::Parse(text.substr(start, end - start))) {
            end = text.size();
            while (end > start && IsSpace(text[end - 1]))
                --end;
            const std::optional<TextRemark> wrong = FirstWrongCount(text);
            if (wrong && (wrong->start != start || wrong->start + wrong->length != end)) {
                TextProblem problem;
                problem.start = wrong->start;
                problem.length = wrong->length;
                problem.line = wrong->line;
                problem.column = wrong->column;
                problem.lineRemark = wrong->text;
                Quote(problem, text, kLineExcerptLength);
                return problem;
            }
        }
    } else {
        // Past the fiftieth group: the rest of its text line.
        excerptLength = kLineExcerptLength;
        end = text.find(u'\n', start);
        if (end == std::u16string_view::npos)
            end = text.size();
        while (end > start && IsSpace(text[end - 1]))
            --end;
    }

    TextProblem problem;
    problem.start = start;
    problem.length = end - start;
    problem.line = report.problemLine;
    problem.column = Characters(text, lineStart, start) + 1;
    Quote(problem, text, excerptLength);
    return problem;
}
