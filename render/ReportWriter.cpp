// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReportWriter.h"

#include "FileResult.h"

#include <ostream>

// Formats results as text and writes it to a stream that the caller owns and must keep alive as
// long as the writer. Write puts the line from FileLine before the warnings; each writing method
// gathers its text first, then sends it as UTF-8 in one piece and flushes.
ReportWriter::ReportWriter(std::ostream& out) : out_(out)
{
}

QString ReportWriter::FileLine(const FileResult& result)
{
    // Nothing was read for such a student, so the counts are left out. The slash marks a folder;
    // without one, the student's name stands in.
    if (result.notHandedIn)
        return (result.folder.isEmpty() ? result.student.name : result.folder + u'/') + QStringLiteral(": ")
               + result.verdict;
    QString line = result.file + QStringLiteral(": ") + FileResult::Lines(result.report.groupsRead);
    if (result.comparison)
        line += tr("; matched %1, missing %2, extra %3")
                    .arg(result.comparison->Matched())
                    .arg(result.comparison->Missing())
                    .arg(result.comparison->Extra());
    const QString problem = result.ProblemText();
    // Also follows the counts when both are there.
    if (!problem.isEmpty())
        line += tr("; problem: %1").arg(problem);
    return line;
}

void ReportWriter::Write(const FileResult& result)
{
    QString text = FileLine(result) + u'\n';
    for (const ModelWarning& warning : result.warnings)
        text += tr("%1:%2:%3: warning: %4\n")
                    .arg(result.file, QString::number(warning.where.line), QString::number(warning.where.column),
                         warning.text);
    out_ << text.toStdString() << std::flush;
}

void ReportWriter::WriteStudents(const QStringList& verdicts)
{
    QString text = tr("Verdicts:") + u'\n';
    for (const QString& verdict : verdicts)
        text += QStringLiteral("  ") + verdict + u'\n';
    out_ << text.toStdString() << std::flush;
}

void ReportWriter::WriteCopies(const std::vector<Copies::Group>& copies)
{
    // Without groups this stays empty, and no heading is printed.
    QString text;
    for (const Copies::Group& group : copies)
        text += Copies::Text(group) + u'\n';
    out_ << text.toStdString() << std::flush;
}
