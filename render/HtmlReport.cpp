// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HtmlReport.h"

#include "FileResult.h"
#include "ReadFailure.h"
#include "Verdict.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <cerrno>

#include <sys/file.h>

using namespace Qt::StringLiterals;

namespace {

// The report's style and its script, which reads the address, sorts and
// filters, and counts the rows shown (render/report/, built in as
// resources). The script has no "<" or "&", so that the report stays
// well-formed XML.
QString Resource(const QString& name)
{
    QFile file(u":/report/"_s + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString NumberCell(int value)
{
    return QStringLiteral("<td class=\"number\" data-sort=\"%1\">%1</td>").arg(value);
}

QString NoNumberCell()
{
    return QStringLiteral("<td class=\"number\" data-sort=\"-1\">\u2014</td>");
}

QString FileNameOf(const QString& path)
{
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    return name.isEmpty() ? path : name;
}

} // namespace

HtmlReport::HtmlReport(const QString& folder, const QString& reference)
    : file_(QDir(folder).filePath(QStringLiteral("index.html"))),
      path_(QDir(folder).filePath(QStringLiteral("index.html"))),
      reference_(reference),
      rows_(QDir(folder).filePath(QStringLiteral(".index.html.rows-XXXXXX")))
{
}

QString HtmlReport::Path() const
{
    return path_;
}

// The rows wait in a file of their own beside the report: either may be
// what failed, and says why.
QString HtmlReport::ErrorString() const
{
    if (rowsError_ != 0)
        return ReadFailure::WriteReason(rowsError_);
    if (rows_.error() != QFileDevice::NoError)
        return rows_.errorString();
    if (file_.errorNumber() != 0)
        return ReadFailure::WriteReason(file_.errorNumber());
    return file_.errorText();
}

bool HtmlReport::Open()
{
    errno = 0;
    if (!rows_.open()) {
        rowsError_ = errno;
        return false;
    }
    // Held while the run goes on: the next run in the folder removes only
    // the rows that nobody holds.
    ::flock(rows_.handle(), LOCK_SH | LOCK_NB);
    file_.replacingLinks();
    return file_.openForWriting();
}

QRegularExpression HtmlReport::Temporaries()
{
    return QRegularExpression(u"^\\.index\\.html\\.rows-[A-Za-z0-9]{6}$|"_s
                              + OutputFile::TemporariesOf(u"index\\.html"_s).pattern());
}

QString HtmlReport::Escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString HtmlReport::Link(const QString& relativePath)
{
    QStringList parts;
    for (const QString& part : relativePath.split(u'/'))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return Escaped(parts.join(u'/'));
}

bool HtmlReport::Put(const QByteArray& bytes)
{
    if (!failed_ && rows_.write(bytes) != bytes.size())
        failed_ = true;
    return !failed_;
}

QString HtmlReport::Row(const FileResult& result) const
{
    const bool problem = result.HasProblem();
    QString row = QStringLiteral("<tr class=\"%1\" data-order=\"%2\">")
                      .arg(problem ? QStringLiteral("problem") : QStringLiteral("clean"))
                      .arg(totals_.files);
    const auto textCell = [](const QString& text) {
        return QStringLiteral("<td data-sort=\"%1\">%1</td>").arg(Escaped(text));
    };
    row += textCell(result.student.name) + textCell(result.student.variant);
    // Passed first when sorted up.
    row += QStringLiteral("<td class=\"verdict %1\" data-sort=\"%2 %3\">%3</td>")
               .arg(result.passed ? QStringLiteral("passed") : QStringLiteral("not-passed"))
               .arg(result.passed ? 0 : 1)
               .arg(Escaped(result.verdict));
    if (result.comparison)
        row += QStringLiteral("<td class=\"number\" data-sort=\"%1\">%2</td>")
                   .arg(result.comparison->Matched())
                   .arg(Escaped(Verdict::MatchedOf(result)));
    else
        row += NoNumberCell();
    row += textCell(result.folder);
    const QString name = Escaped(FileNameOf(result.file));
    row += QStringLiteral("<td data-sort=\"%1\" title=\"%2\">%1</td>").arg(name, Escaped(result.file));

    const QStringList viewNames = {tr("orthogonal"), tr("isometric"), tr("dimetric")};
    row += QStringLiteral("<td class=\"views\">");
    for (qsizetype i = 0; i < result.views.size(); ++i)
        row += QStringLiteral("<a href=\"%1\"><img src=\"%1\" alt=\"%2\" title=\"%2\" width=\"%3\" height=\"%4\" "
                              "loading=\"lazy\" /></a>")
                   .arg(Link(result.views[i]), Escaped(viewNames.value(i)), QString::number(kThumbnailWidth),
                        QString::number(kThumbnailHeight));
    if (result.views.isEmpty())
        row += u'\u2014';
    row += QStringLiteral("</td>");

    row += result.notHandedIn ? NoNumberCell() : NumberCell(result.report.groupsRead);

    const QString messages = result.ProblemMessages();
    // Problems first when sorted down.
    row += QStringLiteral("<td class=\"wide\" data-sort=\"%1 %2\">").arg(problem ? 1 : 0).arg(Escaped(messages));
    if (!messages.isEmpty()) {
        row += QStringLiteral("<div class=\"problem-text\">%1</div>").arg(Escaped(messages));
        if (result.ProblemLine() > 0) {
            row += QStringLiteral("<div class=\"place\">%1")
                       .arg(Escaped(tr("line %1, column %2").arg(result.ProblemLine()).arg(result.ProblemColumn())));
            if (result.place)
                row += QStringLiteral(": <q>%1</q>").arg(Escaped(result.place->excerpt));
            if (const QString note = result.ExcerptNote(); !note.isEmpty())
                row += u' ' + Escaped(note);
            row += QStringLiteral("</div>");
        }
    }
    row += QStringLiteral("</td>");

    if (result.comparison)
        row += NumberCell(result.comparison->Matched()) + NumberCell(result.comparison->Missing())
               + NumberCell(result.comparison->Extra());
    else
        row += NoNumberCell() + NoNumberCell() + NoNumberCell();

    row += QStringLiteral("<td class=\"wide\" data-sort=\"%1\">").arg(result.warnings.size());
    if (!result.warnings.empty()) {
        row += QStringLiteral("<ul>");
        for (const ModelWarning& warning : result.warnings)
            row += QStringLiteral("<li><span class=\"place\">%1:%2</span> %3</li>")
                       .arg(QString::number(warning.where.line), QString::number(warning.where.column),
                            Escaped(warning.text));
        row += QStringLiteral("</ul>");
    }
    row += QStringLiteral("</td></tr>\n");
    return row;
}

bool HtmlReport::Write(const FileResult& result)
{
    const QByteArray row = Row(result).toUtf8();
    ++totals_.files;
    totals_.clean += !result.HasProblem();
    totals_.passed += result.passed;
    if (result.notHandedIn)
        totals_.notHandedIn << QStringLiteral("%1 (%2)").arg(result.student.name, *result.notHandedIn);
    totals_.warnings += int(result.warnings.size());
    if (result.comparison) {
        ++totals_.compared;
        totals_.matched += result.comparison->Matched();
        totals_.missing += result.comparison->Missing();
        totals_.extra += result.comparison->Extra();
    }
    return Put(row);
}

void HtmlReport::SetCopies(const std::vector<Copies::Group>& copies)
{
    copies_ = copies;
}

QString HtmlReport::Head() const
{
    const QString title = tr("Model files checked by wireframe-render");
    QString head =
        QStringLiteral("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"%1\">\n"
                       "<head>\n<meta charset=\"utf-8\" />\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
                       "<meta name=\"color-scheme\" content=\"light dark\" />\n<title>%2</title>\n"
                       "<style>%3</style>\n</head>\n<body>\n<header>\n<h1>%2</h1>\n")
            .arg(tr("en", "the report's language, as in <html lang>"), Escaped(title), Resource(u"report.css"_s));
    if (!reference_.isEmpty())
        head += QStringLiteral("<p>%1</p>\n").arg(Escaped(tr("Compared with the reference %1").arg(reference_)));
    return head;
}

QString HtmlReport::Summary() const
{
    const auto figure = [](const QString& id, const QString& kind, int value, const QString& label) {
        return QStringLiteral("<li id=\"%1\" class=\"%2\"><data value=\"%3\">%3</data><span>%4</span></li>\n")
            .arg(id, kind, QString::number(value), Escaped(label));
    };
    QString summary = QStringLiteral("<ul class=\"summary\">\n");
    summary += figure(QStringLiteral("total-files"), QString(), totals_.files, tr("files"));
    summary += figure(QStringLiteral("total-clean"), QStringLiteral("good"), totals_.clean, tr("clean"));
    summary +=
        figure(QStringLiteral("total-problems"), totals_.files > totals_.clean ? QStringLiteral("bad") : QString(),
               totals_.files - totals_.clean, tr("with problems"));
    if (!reference_.isEmpty()) {
        summary += figure(QStringLiteral("total-matched"), QString(), totals_.matched, tr("matched"));
        summary += figure(QStringLiteral("total-missing"), QString(), totals_.missing, tr("missing"));
        summary += figure(QStringLiteral("total-extra"), QString(), totals_.extra, tr("extra"));
    }
    summary += figure(QStringLiteral("total-warnings"), QString(), totals_.warnings, tr("warnings"));
    summary += figure(QStringLiteral("total-passed"), QStringLiteral("good"), totals_.passed, tr("passed"));
    summary +=
        figure(QStringLiteral("total-not-handed-in"), totals_.notHandedIn.isEmpty() ? QString() : QStringLiteral("bad"),
               int(totals_.notHandedIn.size()), tr("not handed in"));
    summary += QStringLiteral("</ul>\n");
    const auto list = [](const QString& id, const QString& title, const QStringList& items) {
        if (items.isEmpty())
            return QString();
        QString text =
            QStringLiteral("<section id=\"%1\" class=\"remarks\"><h2>%2</h2>\n<ul>\n").arg(id, Escaped(title));
        for (const QString& item : items)
            text += QStringLiteral("<li>%1</li>\n").arg(Escaped(item));
        return text + QStringLiteral("</ul></section>\n");
    };
    summary += list(QStringLiteral("not-handed-in"), tr("Not handed in"), totals_.notHandedIn);
    QStringList copies;
    for (const Copies::Group& group : copies_)
        copies << Copies::Text(group);
    summary += list(QStringLiteral("copies"), tr("Models that look copied"), copies);
    summary += QStringLiteral("</header>\n");
    summary +=
        QStringLiteral("<div class=\"controls\"><label><input type=\"checkbox\" id=\"only-problems\" /> %1</label>"
                       "<output id=\"shown\" data-text=\"%2\"></output></div>\n")
            .arg(Escaped(tr("Only files with problems")), Escaped(tr("%1 of %2 files shown")));
    return summary;
}

QString HtmlReport::Script()
{
    return QStringLiteral("<script>//<![CDATA[\n%1//]]></script>\n").arg(Resource(u"report.js"_s));
}

bool HtmlReport::Finish()
{
    const auto head = [](const QString& key, const QString& type, const QString& label) {
        return QStringLiteral("<th data-key=\"%1\" data-type=\"%2\" aria-sort=\"none\"><button type=\"button\">%3"
                              "</button></th>")
            .arg(key, type, Escaped(label));
    };
    QString table = QStringLiteral("<table id=\"files\">\n<thead><tr>");
    table += head(QStringLiteral("student"), QStringLiteral("text"), tr("Student"));
    table += head(QStringLiteral("variant"), QStringLiteral("text"), tr("Variant"));
    table += head(QStringLiteral("verdict"), QStringLiteral("text"), tr("Verdict"));
    table += head(QStringLiteral("matchedof"), QStringLiteral("number"), tr("Matched of"));
    table += head(QStringLiteral("folder"), QStringLiteral("text"), tr("Folder"));
    table += head(QStringLiteral("file"), QStringLiteral("text"), tr("File"));
    table += QStringLiteral("<th>%1</th>").arg(Escaped(tr("Views")));
    table += head(QStringLiteral("lines"), QStringLiteral("number"), tr("Lines"));
    table += head(QStringLiteral("problem"), QStringLiteral("text"), tr("Problem"));
    table += head(QStringLiteral("matched"), QStringLiteral("number"), tr("Matched"));
    table += head(QStringLiteral("missing"), QStringLiteral("number"), tr("Missing"));
    table += head(QStringLiteral("extra"), QStringLiteral("number"), tr("Extra"));
    table += head(QStringLiteral("warnings"), QStringLiteral("number"), tr("Warnings"));
    table += QStringLiteral("</tr></thead>\n<tbody>\n");

    const QByteArray start = (Head() + Summary() + table).toUtf8();
    bool written = !failed_ && rows_.flush() && file_.write(start) == start.size();
    // The rows, a piece at a time.
    if (written && rows_.seek(0)) {
        while (written && !rows_.atEnd()) {
            const QByteArray piece = rows_.read(1 << 16);
            written = !piece.isEmpty() && file_.write(piece) == piece.size();
        }
    } else {
        written = false;
    }
    const QByteArray end =
        (QStringLiteral("</tbody>\n</table>\n") + Script() + QStringLiteral("</body>\n</html>\n")).toUtf8();
    written = written && file_.write(end) == end.size();
    rows_.close();
    rows_.remove();
    if (!written) {
        file_.discard();
        return false;
    }
    return file_.commit();
}
