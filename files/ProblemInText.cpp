// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProblemInText.h"

#include "IntegerConversion.h"
#include "ModelFileReader.h"

namespace {

constexpr qsizetype kExcerptLength = 20;

qsizetype BytesOf(QChar c, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1251)
        return 1;
    const char16_t u = c.unicode();
    if (u < 0x80)
        return 1;
    if (u < 0x800)
        return 2;
    // Each half of a surrogate pair stands for two of the pair's four bytes.
    return c.isSurrogate() ? 2 : 3;
}

// The character at a byte column of a line, or nothing past its end.
std::optional<qsizetype> CharacterAt(const QString& text, qsizetype lineStart, int column, TextEncoding encoding)
{
    qsizetype bytes = 0;
    qsizetype i = lineStart;
    while (bytes < column - 1) {
        if (i >= text.size() || text[i] == u'\n')
            return std::nullopt;
        bytes += BytesOf(text[i], encoding);
        ++i;
    }
    return i;
}

bool IsSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

} // namespace

QString ProblemInText::Description() const
{
    return QStringLiteral("Строка %1, позиция %2: «%3»").arg(line).arg(column).arg(excerpt);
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
    const std::optional<qsizetype> at = CharacterAt(text, lineStart, report.problemColumn, encoding);
    if (!at || *at >= text.size())
        return std::nullopt;

    qsizetype start = *at;
    qsizetype end = *at + 1;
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
        }
    }

    ProblemInText problem;
    problem.start = start;
    problem.length = end - start;
    problem.line = report.problemLine;
    problem.column = int(start - lineStart) + 1;
    QString excerpt = text.mid(start, end - start).simplified();
    if (excerpt.size() > kExcerptLength)
        excerpt = excerpt.left(kExcerptLength - 1) + u'…';
    problem.excerpt = excerpt;
    return problem;
}
