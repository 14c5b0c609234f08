#include "FileResult.h"

namespace {

// The reader's messages are written for a message box; a report line has
// no line breaks.
QString OneLine(const char* message)
{
    return QString::fromUtf8(message).remove(u'\n');
}

QString WithPosition(const ModelFileReport& report, const QString& text)
{
    if (report.problemLine == 0)
        return text;
    return QStringLiteral("%1 (line %2, column %3)")
        .arg(text, QString::number(report.problemLine), QString::number(report.problemColumn));
}

} // namespace

bool FileResult::HasProblem() const
{
    return unreadable || report.problem != ModelFileReport::Problem::None || report.moreThanCapacity
           || !writeErrors.isEmpty();
}

QString FileResult::ProblemText() const
{
    QStringList problems;
    if (unreadable)
        problems << *unreadable;
    else if (report.problem == ModelFileReport::Problem::BadNumbers)
        problems << WithPosition(report, OneLine(kBadNumbersMessage));
    else if (report.problem == ModelFileReport::Problem::CannotOpen)
        problems << OneLine(kCannotOpenMessage);
    if (report.moreThanCapacity)
        problems << WithPosition(report, OneLine(kMoreThanCapacityMessage));
    problems << writeErrors;
    return problems.join(QStringLiteral("; "));
}
