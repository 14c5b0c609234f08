#include "CsvWriter.h"

#include "FileResult.h"

#include <algorithm>

namespace {

QString Quoted(const QString& field)
{
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    const bool plain = std::none_of(field.begin(), field.end(), [](QChar c) { return needsQuotes.contains(c); })
                       && field.trimmed() == field;
    if (plain)
        return field;
    QString quoted = field;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

CsvWriter::CsvWriter(const QString& path) : file_(path)
{
}

bool CsvWriter::Open()
{
    if (!file_.Open())
        return false;
    const QByteArray header = Row({QStringLiteral("file"), QStringLiteral("lines"), QStringLiteral("problem"),
                                   QStringLiteral("matched"), QStringLiteral("missing"), QStringLiteral("extra")})
                                  .toUtf8();
    return file_.write(header) == header.size() && file_.Flush();
}

QStringList CsvWriter::Fields(const FileResult& result)
{
    QStringList fields = {result.file, QString::number(result.report.groupsRead), result.ProblemText()};
    if (result.comparison)
        fields << QString::number(result.comparison->Matched()) << QString::number(result.comparison->Missing())
               << QString::number(result.comparison->Extra());
    else
        fields << QString() << QString() << QString();
    return fields;
}

QString CsvWriter::Row(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << Quoted(field);
    return quoted.join(u',') + QStringLiteral("\r\n");
}

bool CsvWriter::Write(const FileResult& result)
{
    const QByteArray row = Row(Fields(result)).toUtf8();
    return file_.write(row) == row.size() && file_.Flush();
}

bool CsvWriter::Finish()
{
    return file_.Commit();
}
