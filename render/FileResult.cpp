// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileResult.h"

#include "InvisibleCharacters.h"

namespace {

// The reader's messages are written for a message box; a report line has
// no line breaks.
QString OneLine(const char* message)
{
    return QString::fromUtf8(message).remove(u'\n');
}

} // namespace

// True can come with an empty ProblemText: a model that differs from its reference, or a student
// with notJudged set, counts here but adds no words in Problems.
bool FileResult::HasProblem() const
{
    return unreadable || notHandedIn || !student.notJudged.isEmpty() || report.problem != ModelFileReport::Problem::None
           || report.moreThanCapacity || !writeErrors.isEmpty() || ModelChecks::IsEmptyModel(report)
           || DiffersFromReference();
}

bool FileResult::DiffersFromReference() const
{
    // Without a comparison nothing differs, so a file that has no reference is no problem on that
    // account.
    return comparison && (comparison->Missing() > 0 || comparison->Extra() > 0);
}

int FileResult::ProblemLine() const
{
    if (place)
        return place->line;
    // The 0 tells Problems and the HTML report that there is no position to show.
    return unreadable ? 0 : report.problemLine;
}

int FileResult::ProblemColumn() const
{
    if (place)
        return place->column;
    return unreadable ? 0 : report.problemColumn;
}

QString FileResult::ExcerptNote() const
{
    if (!place || place->invisible.isEmpty())
        return {};
    return QStringLiteral("(%1)").arg(InvisibleCharacters::TranslatedNames(place->invisible));
}

QString FileResult::Problems(bool placed) const
{
    const auto withPosition = [&](const QString& text) {
        if (!placed || ProblemLine() == 0)
            return text;
        // One arg call with all three strings fills the places in a single pass, so a "%2" inside
        // the text stays as it is.
        return tr("%1 (line %2, column %3)")
            .arg(text, QString::number(ProblemLine()), QString::number(ProblemColumn()));
    };
    QStringList problems;
    if (notHandedIn)
        problems << *notHandedIn;
    else if (unreadable)
        problems << *unreadable;
    else if (report.problem == ModelFileReport::Problem::BadNumbers)
        problems << withPosition(OneLine(kBadNumbersMessage));
    else if (report.problem == ModelFileReport::Problem::CannotOpen)
        problems << OneLine(kCannotOpenMessage);
    if (report.moreThanCapacity)
        problems << withPosition(OneLine(kMoreThanCapacityMessage));
    // A row that already says why nothing was read is not called an empty model too.
    if (!unreadable && !notHandedIn && ModelChecks::IsEmptyModel(report))
        problems << ModelChecks::EmptyModel();
    problems << writeErrors;
    return problems.join(QStringLiteral("; "));
}

QString FileResult::ProblemText() const
{
    return Problems(true);
}

QString FileResult::ProblemMessages() const
{
    return Problems(false);
}

QString FileResult::Lines(int count)
{
    // The English "line" and "lines"; a translation picks its own form for
    // the number in either.
    return count == 1 ? tr("%n line", nullptr, count) : tr("%n lines", nullptr, count);
}
