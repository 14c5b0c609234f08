// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProblemInText.h"

#include "TextProblem.h"
#include "Utf16.h"

namespace {

// Carries a reader's problem between Qt strings and the plain UTF-16 TextProblem, which does both
// the search and the wording. FindProblemInText hands the editor's text down and copies what comes
// back field by field; Description goes the other way through Plain and turns the finished
// sentence into a QString. A field that the wording uses has to be copied in both directions, or
// the description is made without it.
TextProblem Plain(const ProblemInText& problem)
{
    TextProblem plain;
    plain.start = std::size_t(problem.start);
    plain.length = std::size_t(problem.length);
    plain.line = problem.line;
    plain.column = problem.column;
    plain.excerpt = Utf16::Of(problem.excerpt);
    plain.invisible.assign(problem.invisible.begin(), problem.invisible.end());
    plain.lineRemark = Utf16::Of(problem.lineRemark);
    return plain;
}

} // namespace

QString ProblemInText::Description() const
{
    return Utf16::ToQString(Plain(*this).Description());
}

std::optional<ProblemInText> FindProblemInText(const QString& text, TextEncoding encoding,
                                               const ModelFileReport& report)
{
    // Offsets need no conversion, because the view has the same UTF-16 units as the QString: a
    // start of 12 there is text[12] here.
    const std::optional<TextProblem> found = TextProblem::Find(Utf16::Of(text), encoding, report);
    if (!found)
        return std::nullopt;
    ProblemInText problem;
    problem.start = qsizetype(found->start);
    problem.length = qsizetype(found->length);
    problem.line = found->line;
    problem.column = found->column;
    problem.excerpt = Utf16::ToQString(found->excerpt);
    problem.invisible = QList<InvisibleCharacters::Kind>(found->invisible.begin(), found->invisible.end());
    problem.lineRemark = Utf16::ToQString(found->lineRemark);
    return problem;
}
