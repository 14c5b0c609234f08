// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HtmlReport.h"

#include "FileResult.h"
#include "ReadFailure.h"
#include "Verdict.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QUrl>

#include <cerrno>

#include <sys/file.h>

using namespace Qt::StringLiterals;

namespace {

// The report's style and its script, which reads the address, sorts and
// filters, and counts the rows shown (render/report/, built in as
// resources). The script has no "<" or "&", so that the report stays
// well-formed XML.
QString ResourceText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString Resource(const QString& name)
{
    return ResourceText(u":/report/"_s + name);
}

// The model viewer: the page's core (its WebAssembly module as base64 text,
// the script that starts it, and its loader) and its model-in-space viewer,
// built in when the program was built with Emscripten at hand.
const QString kViewer = u":/viewer/"_s;

bool ViewerBuiltIn()
{
    static const bool builtIn = QFile::exists(kViewer + u"space.js"_s);
    return builtIn;
}

QString ViewerResource(const QString& name)
{
    return ResourceText(kViewer + name);
}

// A script's text inside CDATA, which ends at the first "]]>".
QString InCData(QString text)
{
    return text.replace(u"]]>"_s, u"]]]]><![CDATA[>"_s);
}

// The model's lines as a model file gives them, for the viewer's reader:
// each line's number from 0 and its six coordinates. The reader takes any
// white space between numbers, so a space stands between the lines too: ten
// thousand rows of fifty lines make a report some megabytes smaller.
QString ModelText(const std::vector<ModelLine>& lines)
{
    QStringList numbers;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ModelLine& line = lines[i];
        for (const qint64 number : {qint64(i), qint64(line.Xn), qint64(line.Yn), qint64(line.Zn), qint64(line.Xk),
                                    qint64(line.Yk), qint64(line.Zk)})
            numbers << QString::number(number);
    }
    return numbers.join(u' ');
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

// XML has no place for the C0 controls but tab, line feed and carriage
// return, nor for U+FFFE, U+FFFF and a half of no surrogate pair: one of
// them raw (a Ctrl+Z in a file's name or text) makes a browser refuse the
// whole report. Each is shown as the editor's excerpts show it, ⟨^Z⟩ or
// ⟨U+FFFE⟩.
QString HtmlReport::Escaped(const QString& text)
{
    QString sound;
    sound.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            sound += c;
            sound += text[++i];
        } else if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') {
            sound += QStringLiteral("\u27E8^%1\u27E9").arg(QChar(c.unicode() + 0x40));
        } else if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            sound += QStringLiteral("\u27E8U+%1\u27E9").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
        } else {
            sound += c;
        }
    }
    return sound.toHtmlEscaped();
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

QString HtmlReport::Cell(const QString& key, const QString& sort, const QString& content, bool filled)
{
    if (filled)
        filled_.insert(key);
    static const QHash<QString, QString> kinds = [] {
        QHash<QString, QString> kindOf;
        for (const Column& column : Columns())
            kindOf.insert(column.key, column.kind);
        return kindOf;
    }();
    const QString kind = kinds.value(key);
    QString cell = QStringLiteral("<td class=\"c-%1%2\"").arg(key, kind.isEmpty() ? QString() : u' ' + kind);
    if (!sort.isNull())
        cell += QStringLiteral(" data-sort=\"%1\"").arg(sort);
    return cell + u'>' + content + QStringLiteral("</td>");
}

QString HtmlReport::NumberCell(const QString& key, std::optional<int> value)
{
    if (!value)
        return Cell(key, QStringLiteral("-1"), QStringLiteral("\u2014"), false);
    const QString number = QString::number(*value);
    return Cell(key, number, number, true);
}

QString HtmlReport::ViewsCell(const FileResult& result)
{
    QString content;
    const QString orthogonal = result.views.value(0);
    // The small picture only beside the full one it stands for.
    if (!result.thumbnail.isEmpty() && orthogonal.endsWith(u"-orto.png")) {
        // The script puts the picture in when the row comes into sight: ten
        // thousand pictures at once, even loaded lazily, keep a browser busy
        // for seconds.
        // With the viewer a click shows the model in space; the view links
        // below still open the pictures.
        const QString model =
            ViewerBuiltIn() && !result.lines.empty() ? u" data-model=\"%1\" data-title=\"%2\""_s.arg(
                ModelText(result.lines),
                Escaped(result.student.name.isEmpty() ? result.file
                                                      : result.student.name + u" \u2014 "_s + result.file))
                                                     : QString();
        content += QStringLiteral("<a class=\"thumb\" href=\"%1\" data-src=\"%2\" data-alt=\"%3\" "
                                  "style=\"width: %4px; height: %5px\"%6></a>")
                       .arg(Link(orthogonal), Link(result.thumbnail), Escaped(tr("orthogonal")),
                            QString::number(result.thumbnailSize.width()),
                            QString::number(result.thumbnailSize.height()), model);
    }
    const QStringList viewNames = {tr("orthogonal"), tr("isometric"), tr("dimetric")};
    QStringList links;
    for (const QString& view : result.views) {
        const int kind = view.endsWith(u"-orto.png") ? 0 : view.endsWith(u"-iso.png") ? 1 : 2;
        links << QStringLiteral("<a href=\"%1\">%2</a>").arg(Link(view), Escaped(viewNames[kind]));
    }
    if (!links.isEmpty())
        content += QStringLiteral("<div class=\"view-links\">%1</div>").arg(links.join(QStringLiteral(" \u00B7 ")));
    // The reason is in the problem's column.
    if (!result.writeErrors.isEmpty())
        content += QStringLiteral("<div class=\"problem-text\">%1</div>").arg(Escaped(tr("picture not written")));
    return Cell(QStringLiteral("views"), QString(), content, !content.isEmpty());
}

QString HtmlReport::Row(const FileResult& result)
{
    const bool problem = result.HasProblem();
    QString row = QStringLiteral("<tr class=\"%1\" data-order=\"%2\">")
                      .arg(problem ? QStringLiteral("problem") : QStringLiteral("clean"))
                      .arg(totals_.files);
    const auto textCell = [this](const QString& key, const QString& text) {
        const QString escaped = Escaped(text);
        return Cell(key, escaped, escaped, !text.isEmpty());
    };
    row += textCell(QStringLiteral("student"), result.student.name);
    row += textCell(QStringLiteral("variant"), result.student.variant);
    // Passed first when sorted up.
    row +=
        Cell(QStringLiteral("verdict"), QStringLiteral("%1 %2").arg(result.passed ? 0 : 1).arg(Escaped(result.verdict)),
             QStringLiteral("<span class=\"verdict %1\">%2</span>")
                 .arg(result.passed ? QStringLiteral("passed") : QStringLiteral("not-passed"), Escaped(result.verdict)),
             !result.verdict.isEmpty());
    if (result.comparison)
        row += Cell(QStringLiteral("matchedof"), QString::number(result.comparison->Matched()),
                    Escaped(Verdict::MatchedOf(result)), true);
    else
        row += Cell(QStringLiteral("matchedof"), QStringLiteral("-1"), QStringLiteral("\u2014"), false);
    // Without a roster the student is their folder: the column would say it
    // twice.
    const QString folder = Escaped(result.folder);
    row += Cell(QStringLiteral("folder"), folder, folder, !folder.isEmpty() && result.folder != result.student.name);
    const QString name = Escaped(FileNameOf(result.file));
    row += Cell(QStringLiteral("file"), name,
                QStringLiteral("<span title=\"%1\">%2</span>").arg(Escaped(result.file), name), !name.isEmpty());
    row += ViewsCell(result);
    row += NumberCell(QStringLiteral("lines"), result.unreadable || result.notHandedIn
                                                   ? std::nullopt
                                                   : std::optional<int>(result.report.groupsRead));

    const QString messages = result.ProblemMessages();
    QString problemText;
    if (!messages.isEmpty()) {
        problemText += QStringLiteral("<div class=\"problem-text\">%1</div>").arg(Escaped(messages));
        if (result.ProblemLine() > 0) {
            problemText +=
                QStringLiteral("<div class=\"place\">%1")
                    .arg(Escaped(tr("line %1, column %2").arg(result.ProblemLine()).arg(result.ProblemColumn())));
            if (result.place)
                problemText += QStringLiteral(": <q>%1</q>").arg(Escaped(result.place->excerpt));
            if (const QString note = result.ExcerptNote(); !note.isEmpty())
                problemText += u' ' + Escaped(note);
            problemText += QStringLiteral("</div>");
        }
    }
    // Problems first when sorted down.
    row += Cell(QStringLiteral("problem"), QStringLiteral("%1 %2").arg(problem ? 1 : 0).arg(Escaped(messages)),
                problemText, !messages.isEmpty());

    const auto& counts = result.comparison;
    // "Matched of" at the front says it already: the column is left out,
    // its cells kept for the sorting and for scripts.
    row += Cell(QStringLiteral("matched"), counts ? QString::number(counts->Matched()) : QStringLiteral("-1"),
                counts ? QString::number(counts->Matched()) : QStringLiteral("\u2014"), false);
    row += NumberCell(QStringLiteral("missing"), counts ? std::optional<int>(counts->Missing()) : std::nullopt);
    row += NumberCell(QStringLiteral("extra"), counts ? std::optional<int>(counts->Extra()) : std::nullopt);

    QString warnings;
    if (!result.warnings.empty()) {
        warnings += QStringLiteral("<ul>");
        for (const ModelWarning& warning : result.warnings)
            warnings += QStringLiteral("<li><span class=\"place\">%1:%2</span> %3</li>")
                            .arg(QString::number(warning.where.line), QString::number(warning.where.column),
                                 Escaped(warning.text));
        warnings += QStringLiteral("</ul>");
    }
    row += Cell(QStringLiteral("warnings"), QString::number(result.warnings.size()), warnings, !warnings.isEmpty());
    row += QStringLiteral("</tr>\n");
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
    QString head = QStringLiteral("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"%1\">\n"
                                  "<head>\n<meta charset=\"utf-8\" />\n"
                                  "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
                                  "<meta name=\"color-scheme\" content=\"light dark\" />\n<title>%2</title>\n"
                                  "<style>%3%4%5</style>\n</head>\n<body>\n<header>\n<h1>%2</h1>\n")
                       .arg(tr("en", "the report's language, as in <html lang>"), Escaped(title),
                            Resource(u"report.css"_s), ColumnStyle(), ViewerResource(u"SpaceViewer.css"_s));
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
    QString script = QStringLiteral("<script>//<![CDATA[\n%1//]]></script>\n").arg(Resource(u"report.js"_s));
    if (!ViewerBuiltIn())
        return script;
    // Once for the whole report, however many rows: the dialog the viewer
    // opens in, and the core with the viewer.
    script += QStringLiteral("<dialog id=\"space-viewer\" aria-labelledby=\"space-viewer-title\">"
                             "<form method=\"dialog\" class=\"space-head\"><h2 id=\"space-viewer-title\"></h2>"
                             "<button type=\"submit\">%1</button></form><div class=\"space-view\"></div></dialog>\n")
                  .arg(Escaped(tr("Close")));
    script += QStringLiteral("<script id=\"core-module\" type=\"application/octet-stream\">%1</script>\n")
                  .arg(ViewerResource(u"core.wasm.b64"_s));
    // The letters of the axes in the window's font, as the page has them.
    script += QStringLiteral("<!-- A few glyphs of Liberation Sans (WOFF2): Digitized data copyright (c) 2010 Google "
                             "Corporation; copyright (c) 2012 Red Hat, Inc. Licensed under the SIL Open Font License, "
                             "Version 1.1 (https://openfontlicense.org), which the font itself holds too. -->\n"
                             "<script id=\"picture-font\" type=\"application/octet-stream\">%1</script>\n")
                  .arg(ViewerResource(u"picture-font.b64"_s));
    QString code;
    for (const QString& name : {u"CoreModule.js"_s, u"core.js"_s, u"SpaceViewer.js"_s, u"space.js"_s})
        code += ViewerResource(name) + u'\n';
    return script + QStringLiteral("<script>//<![CDATA[\n%1//]]></script>\n").arg(InCData(code));
}

QList<HtmlReport::Column> HtmlReport::Columns()
{
    const QString text = QStringLiteral("text");
    const QString number = QStringLiteral("number");
    const QString wide = QStringLiteral("wide");
    return {
        {QStringLiteral("student"), text, tr("Student"), {}},
        {QStringLiteral("variant"), text, tr("Variant"), QStringLiteral("short")},
        {QStringLiteral("verdict"), text, tr("Verdict"), wide},
        {QStringLiteral("matchedof"), number, tr("Matched of"), number},
        {QStringLiteral("folder"), text, tr("Folder"), {}},
        {QStringLiteral("file"), text, tr("File"), {}},
        {QStringLiteral("views"), {}, tr("Views"), QStringLiteral("views")},
        {QStringLiteral("lines"), number, tr("Lines"), number},
        {QStringLiteral("problem"), text, tr("Problem"), wide},
        {QStringLiteral("matched"), number, tr("Matched"), number},
        {QStringLiteral("missing"), number, tr("Missing"), number},
        {QStringLiteral("extra"), number, tr("Extra"), number},
        {QStringLiteral("warnings"), number, tr("Warnings"), {}},
    };
}

// What the table's look depends on the columns for: a column that holds
// nothing in any row (the counts without a reference, the warnings of a
// class without any) is left out, and on a narrow screen, where each row is
// a card, every value says which column it is.
QString HtmlReport::ColumnStyle() const
{
    QStringList hidden;
    QString labels;
    for (const Column& column : Columns()) {
        if (!filled_.contains(column.key))
            hidden << QStringLiteral("#files .c-%1").arg(column.key);
        // As a CSS string that an HTML and an XML parser read alike.
        QString label;
        for (const QChar c : column.head)
            label += QStringView(u"\\\"<>&").contains(c) ? QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16) : QString(c);
        labels += QStringLiteral("#files td.c-%1::before { content: \"%2\"; }\n").arg(column.key, label);
    }
    QString style;
    if (!hidden.isEmpty())
        style += hidden.join(QStringLiteral(", ")) + QStringLiteral(" { display: none; }\n");
    return style + QStringLiteral("@media screen and (max-width: 900px) {\n%1}\n").arg(labels);
}

bool HtmlReport::Finish()
{
    QString table = QStringLiteral("<table id=\"files\">\n<thead><tr>");
    for (const Column& column : Columns()) {
        const QString classes =
            column.kind.isEmpty() ? u"c-"_s + column.key : u"c-%1 %2"_s.arg(column.key, column.kind);
        if (column.type.isEmpty())
            table += QStringLiteral("<th class=\"%1\">%2</th>").arg(classes, Escaped(column.head));
        else
            table += QStringLiteral("<th class=\"%1\" data-key=\"%2\" data-type=\"%3\" aria-sort=\"none\">"
                                    "<button type=\"button\">%4</button></th>")
                         .arg(classes, column.key, column.type, Escaped(column.head));
    }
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
