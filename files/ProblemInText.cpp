// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProblemInText.h"

#include "IntegerConversion.h"
#include "ModelFileReader.h"
#include "RemarkInText.h"

#include <algorithm>

namespace {

constexpr qsizetype kExcerptLength = 20;
// A line of seven numbers up to 100 takes 27.
constexpr qsizetype kLineExcerptLength = 40;

// What the character at i takes of the reader's column.
qsizetype UnitsOf(const QString& text, qsizetype i, TextEncoding encoding)
{
    const QChar c = text[i];
    switch (encoding) {
    case TextEncoding::Windows1251:
        return 1;
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        // A surrogate pair is one character.
        return c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate() ? 0 : 1;
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithBom:
        break;
    }
    const char16_t u = c.unicode();
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    // Each half of a surrogate pair stands for two of the pair's four bytes.
    return c.isSurrogate() ? 2 : 3;
}

// The character at a reader's column of a line, or nothing past its end.
std::optional<qsizetype> CharacterAt(const QString& text, qsizetype lineStart, int column, TextEncoding encoding)
{
    qsizetype units = 0;
    qsizetype i = lineStart;
    while (units < column - 1) {
        if (i >= text.size() || text[i] == u'\n')
            return std::nullopt;
        units += UnitsOf(text, i, encoding);
        ++i;
    }
    return i;
}

// The characters from one place to another, a surrogate pair as one.
int Characters(const QString& text, qsizetype from, qsizetype to)
{
    int characters = 0;
    for (qsizetype i = from; i < to; ++i)
        characters += !(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate());
    return characters;
}

bool IsSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

void Quote(ProblemInText& problem, const QString& text, qsizetype maxCharacters)
{
    InvisibleCharacters::Excerpt excerpt =
        InvisibleCharacters::Quote(QStringView(text).sliced(problem.start, problem.length), maxCharacters);
    problem.excerpt = std::move(excerpt.text);
    problem.invisible = std::move(excerpt.kinds);
}

// The first text line with other than seven numbers, or nothing.
std::optional<RemarkInText> FirstWrongCount(const QString& text)
{
    const std::vector<RemarkInText> remarks = FindRemarksInText(text);
    const auto found = std::find_if(remarks.begin(), remarks.end(), [](const RemarkInText& remark) {
        return remark.remark.kind == ModelTextChecks::Remark::Kind::WrongCount;
    });
    if (found == remarks.end())
        return std::nullopt;
    return *found;
}

} // namespace

QString ProblemInText::Description() const
{
    if (!lineRemark.isEmpty())
        return lineRemark;
    QString description = QStringLiteral("Строка %1, позиция %2: «%3»").arg(line).arg(column).arg(excerpt);
    if (!invisible.isEmpty())
        description += QStringLiteral(" (%1)").arg(InvisibleCharacters::RussianNames(invisible));
    return description;
}

std::optional<ProblemInText> FindProblemInText(const QString& text, TextEncoding encoding,
                                               const ModelFileReport& report)
{
    const bool badNumbers = report.problem == ModelFileReport::Problem::BadNumbers;
    if ((!badNumbers && !report.moreThanCapacity) || report.problemLine < 1 || report.problemColumn < 1)
        return std::nullopt;

    qsizetype lineStart = 0;
    for (int line = 1; line < report.problemLine; ++line) {
        lineStart = text.indexOf(u'\n', lineStart);
        if (lineStart < 0)
            return std::nullopt;
        ++lineStart;
    }
    std::optional<qsizetype> at = CharacterAt(text, lineStart, report.problemColumn, encoding);
    if (!at || *at >= text.size())
        return std::nullopt;

    qsizetype start = *at;
    qsizetype end = *at + 1;
    qsizetype excerptLength = kExcerptLength;
    if (badNumbers) {
        // The whole word: "1.5" rather than the "." where "%d" stopped.
        while (start > lineStart && !IsSpace(text[start - 1]))
            --start;
        while (end < text.size() && !IsSpace(text[end]))
            ++end;
        // A word that is a number starts a group that the file ends inside.
        if (TryStrToInt(text.mid(start, end - start))) {
            end = text.size();
            while (end > start && IsSpace(text[end - 1]))
                --end;
            const std::optional<RemarkInText> wrong = FirstWrongCount(text);
            if (wrong && (wrong->start != start || wrong->start + wrong->length != end)) {
                ProblemInText problem;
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
        end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        while (end > start && IsSpace(text[end - 1]))
            --end;
    }

    ProblemInText problem;
    problem.start = start;
    problem.length = end - start;
    problem.line = report.problemLine;
    problem.column = Characters(text, lineStart, start) + 1;
    Quote(problem, text, excerptLength);
    return problem;
}
