#include "ReportWriter.h"

#include "FileResult.h"

#include <ostream>

ReportWriter::ReportWriter(std::ostream& out) : out_(out)
{
}

QString ReportWriter::FileLine(const FileResult& result)
{
    const int lines = result.report.groupsRead;
    QString line =
        QStringLiteral("%1: %2 %3")
            .arg(result.file, QString::number(lines), lines == 1 ? QStringLiteral("line") : QStringLiteral("lines"));
    if (result.comparison)
        line += QStringLiteral("; matched %1, missing %2, extra %3")
                    .arg(result.comparison->Matched())
                    .arg(result.comparison->Missing())
                    .arg(result.comparison->Extra());
    const QString problem = result.ProblemText();
    if (!problem.isEmpty())
        line += QStringLiteral("; problem: ") + problem;
    return line;
}

void ReportWriter::Write(const FileResult& result)
{
    out_ << FileLine(result).toStdString() << '\n';
    for (const ModelWarning& warning : result.warnings)
        out_ << result.file.toStdString() << ':' << warning.where.line << ':' << warning.where.column
             << ": warning: " << warning.text << '\n';
    out_ << std::flush;
}
