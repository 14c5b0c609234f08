// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CsvWriter.h"

#include "FileResult.h"
#include "ReadFailure.h"
#include "Verdict.h"

#include <algorithm>

namespace {

// Builds each row as a list of fields, turns it into one quoted line and writes it as UTF-8. Open
// must come first, as it writes the byte order mark and the header; then Write is called per
// result, and Finish commits the file at the end. Header and Fields must keep the same number and
// order of columns, since nothing else ties a value to its heading. The delimiter given at
// construction serves both the header and the rows.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// A spreadsheet takes a cell that begins so for a formula: a student's
// file named "=HYPERLINK(...).txt" must not become a link in the teacher's
// gradebook. Such a cell gets an apostrophe before it, which the
// spreadsheet shows the cell as text by, and is quoted.
bool LooksLikeFormula(const QString& field)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    return !field.isEmpty() && formulaStarts.contains(field.front());
}

// Adds the apostrophe first, so that it ends up inside the quotes: =1+2 becomes "'=1+2". A
// negative number such as -5 is treated the same way, because only the first character is looked
// at.
QString Quoted(QString field, QChar delimiter)
{
    const bool formula = LooksLikeFormula(field);
    if (formula)
        field.prepend(u'\'');
    // Quotes are needed for the delimiter in use, a quote or a line break, and also for white
    // space at either end, which the comparison with the trimmed field finds. With a comma as
    // delimiter, a;b stays bare and a,b is quoted.
    const bool plain = !formula && std::none_of(field.begin(), field.end(), [delimiter](QChar c) {
        return c == delimiter || c == u'"' || c == u'\r' || c == u'\n';
    }) && field.trimmed() == field;
    if (plain)
        return field;
    QString quoted = field;
    // Inner quotes are doubled before the outer ones are added, or the outer ones would be doubled
    // too: 5" becomes "5""".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// Zero or less means that there is no position, and the cell stays empty.
QString NumberOrEmpty(int value)
{
    return value > 0 ? QString::number(value) : QString();
}

} // namespace

CsvWriter::CsvWriter(const QString& path, QChar delimiter) : file_(path), delimiter_(delimiter)
{
}

QString CsvWriter::ErrorString() const
{
    // An error number of 0 means that the system gave no reason, so the file's own text is used.
    if (file_.errorNumber() != 0)
        return ReadFailure::WriteReason(file_.errorNumber());
    return file_.errorText();
}

bool CsvWriter::Open()
{
    file_.replacingLinks();
    if (!file_.openForWriting())
        return false;
    const QByteArray start = QByteArray(kByteOrderMark) + Row(Header(), delimiter_).toUtf8();
    return file_.write(start) == start.size() && file_.flush();
}

QStringList CsvWriter::Header()
{
    // The teacher's columns first, named as the course names them.
    return {QStringLiteral("студент"),    QStringLiteral("вариант"), QStringLiteral("вердикт"),
            QStringLiteral("совпало из"), QStringLiteral("file"),    QStringLiteral("folder"),
            QStringLiteral("lines"),      QStringLiteral("problem"), QStringLiteral("line"),
            QStringLiteral("column"),     QStringLiteral("text"),    QStringLiteral("matched"),
            QStringLiteral("missing"),    QStringLiteral("extra"),   QStringLiteral("warnings")};
}

QStringList CsvWriter::Fields(const FileResult& result)
{
    // A file that could not be read has no lines, not none.
    QStringList fields = {result.student.name,
                          result.student.variant,
                          result.verdict,
                          Verdict::MatchedOf(result),
                          result.file,
                          result.folder,
                          result.notHandedIn || result.unreadable ? QString()
                                                                  : QString::number(result.report.groupsRead),
                          result.ProblemMessages(),
                          NumberOrEmpty(result.ProblemLine()),
                          NumberOrEmpty(result.ProblemColumn()),
                          result.place ? result.place->excerpt : QString()};
    // The note belongs to the excerpt, which is the last field only at this point, so this must
    // come before the comparison counts are added.
    if (const QString note = result.ExcerptNote(); !note.isEmpty())
        fields.last() += u' ' + note;
    // Both branches add three fields; with fewer, the warnings would slide into another column.
    if (result.comparison)
        fields << QString::number(result.comparison->Matched()) << QString::number(result.comparison->Missing())
               << QString::number(result.comparison->Extra());
    else
        fields << QString() << QString() << QString();
    QStringList warnings;
    for (const ModelWarning& warning : result.warnings)
        warnings << QStringLiteral("%1:%2: %3").arg(warning.where.line).arg(warning.where.column).arg(warning.text);
    fields << warnings.join(QStringLiteral("; "));
    return fields;
}

QString CsvWriter::Row(const QStringList& fields, QChar delimiter)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << Quoted(field, delimiter);
    return quoted.join(delimiter) + QStringLiteral("\r\n");
}

bool CsvWriter::Write(const FileResult& result)
{
    return WriteText(Row(Fields(result), delimiter_));
}

bool CsvWriter::WriteText(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // A short write counts as a failure. The flush after each row makes an error show up at that
    // row and not only at the end.
    return file_.write(bytes) == bytes.size() && file_.flush();
}

bool CsvWriter::Finish()
{
    return file_.commit();
}
