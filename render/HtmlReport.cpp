// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HtmlReport.h"

#include "FileResult.h"

#include <QDir>
#include <QUrl>

namespace {

constexpr const char* kStyle = R"(
:root { color-scheme: light dark; --page: #ffffff; --ink: #1d1f21; --quiet: #5b6168; --rule: #d8dbdf;
  --head: #f2f4f6; --bad: #a3261c; --bad-page: #fdeceb; --good: #1c6e33; --link: #0b57d0; }
@media (prefers-color-scheme: dark) {
  :root { --page: #16181b; --ink: #e4e6e8; --quiet: #9aa0a6; --rule: #34383d; --head: #202327;
    --bad: #ff8f84; --bad-page: #3b1f1d; --good: #7fd492; --link: #8ab4f8; }
}
* { box-sizing: border-box; }
body { margin: 24px; background: var(--page); color: var(--ink);
  font: 14px/1.45 system-ui, -apple-system, "Segoe UI", "DejaVu Sans", sans-serif; }
h1 { font-size: 20px; margin: 0 0 4px; }
header p { margin: 0 0 16px; color: var(--quiet); }
.summary { display: flex; flex-wrap: wrap; gap: 12px; margin: 0 0 16px; padding: 0; list-style: none; }
.summary li { min-width: 104px; padding: 8px 14px; border: 1px solid var(--rule); border-radius: 8px; }
.summary data { display: block; font-size: 22px; font-weight: 600; }
.summary span { color: var(--quiet); }
.summary .good data { color: var(--good); }
.summary .bad data { color: var(--bad); }
.controls { margin: 0 0 12px; display: flex; gap: 20px; align-items: center; }
.controls output { color: var(--quiet); }
table { border-collapse: collapse; width: 100%; }
th, td { border-bottom: 1px solid var(--rule); padding: 6px 8px; text-align: left; vertical-align: top; }
thead th { position: sticky; top: 0; background: var(--head); white-space: nowrap; }
th button { font: inherit; font-weight: 600; color: inherit; background: none; border: 0; padding: 0;
  cursor: pointer; }
th[aria-sort="ascending"] button::after { content: " \25B2"; }
th[aria-sort="descending"] button::after { content: " \25BC"; }
td.number { text-align: right; font-variant-numeric: tabular-nums; }
td.wide { min-width: 12em; }
tr.problem td:first-child { box-shadow: inset 3px 0 var(--bad); }
tr.problem .problem-text { color: var(--bad); }
.place { color: var(--quiet); }
q { background: var(--bad-page); color: var(--ink); padding: 0 3px; border-radius: 3px;
  font-family: "DejaVu Sans Mono", monospace; quotes: none; white-space: pre-wrap; }
.views { white-space: nowrap; }
.views img { border: 1px solid var(--rule); margin-right: 4px; display: inline-block; vertical-align: top; }
ul { margin: 0; padding-left: 16px; }
a { color: var(--link); }
body.only-problems tbody tr:not(.problem) { display: none; }
)";

// Reads the address, sorts and filters, and counts the rows shown; no "<"
// or "&" in it, so that it stays well-formed XML.
constexpr const char* kScript = R"(
(function () {
  var table = document.getElementById('files');
  var body = table.tBodies[0];
  var heads = table.tHead.rows[0].cells;
  var box = document.getElementById('only-problems');
  var shown = document.getElementById('shown');
  var sorted = { key: '', descending: false };
  function count() {
    var rows = body.rows.length;
    var visible = box.checked ? body.querySelectorAll('tr.problem').length : rows;
    shown.textContent = shown.getAttribute('data-text').replace('%1', visible).replace('%2', rows);
    document.documentElement.setAttribute('data-rows', String(rows));
    document.documentElement.setAttribute('data-shown', String(visible));
  }
  function remember() {
    var state = [];
    if (sorted.key) state.push('sort=' + sorted.key + (sorted.descending ? '-desc' : ''));
    if (box.checked) state.push('problems');
    try { history.replaceState(null, '', state.length ? '#' + state.join(';') : location.pathname); } catch (e) {}
  }
  function value(row, index, numeric) {
    var text = row.cells[index].getAttribute('data-sort');
    return numeric ? Number(text) : text;
  }
  function sortBy(head) {
    var index = head.cellIndex;
    var numeric = head.getAttribute('data-type') === 'number';
    var key = head.getAttribute('data-key');
    sorted.descending = sorted.key === key ? !sorted.descending : false;
    sorted.key = key;
    var rows = Array.prototype.slice.call(body.rows);
    rows.sort(function (a, b) {
      var x = value(a, index, numeric), y = value(b, index, numeric);
      var order = numeric ? x - y : x.localeCompare(y);
      if (sorted.descending) order = -order;
      return order || Number(a.getAttribute('data-order')) - Number(b.getAttribute('data-order'));
    });
    rows.forEach(function (row) { body.appendChild(row); });
    Array.prototype.forEach.call(heads, function (other) {
      if (other.hasAttribute('data-key')) other.setAttribute('aria-sort', other === head ? (sorted.descending ? 'descending' : 'ascending') : 'none');
    });
    remember();
  }
  Array.prototype.forEach.call(heads, function (head) {
    var button = head.querySelector('button');
    if (button) button.addEventListener('click', function () { sortBy(head); });
  });
  box.addEventListener('change', function () {
    document.body.classList.toggle('only-problems', box.checked);
    count();
    remember();
  });
  location.hash.replace(/^#/, '').split(';').forEach(function (part) {
    var sort = /^sort=([a-z]+)(-desc)?$/.exec(part);
    if (part === 'problems') {
      if (!box.checked) box.click();
      return;
    }
    if (!sort) return;
    var head = table.tHead.querySelector('th[data-key="' + sort[1] + '"] button');
    if (!head) return;
    head.click();
    if (sort[2]) head.click();
  });
  count();
  document.documentElement.classList.add('ready');
})();
)";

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

QString HtmlReport::ErrorString() const
{
    return file_.ErrorText();
}

bool HtmlReport::Open()
{
    return rows_.open() && file_.Open();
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
    row += QStringLiteral("<td data-sort=\"%1\">%1</td>").arg(Escaped(result.folder));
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

    row += NumberCell(result.report.groupsRead);

    // An empty model is a problem that the reader does not see: its warning
    // says it, and so does this column.
    QString messages = result.ProblemMessages();
    if (messages.isEmpty() && result.HasProblem())
        messages = ModelChecks::EmptyModel();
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
    totals_.warnings += int(result.warnings.size());
    if (result.comparison) {
        ++totals_.compared;
        totals_.matched += result.comparison->Matched();
        totals_.missing += result.comparison->Missing();
        totals_.extra += result.comparison->Extra();
    }
    return Put(row);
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
            .arg(tr("en", "the report's language, as in <html lang>"), Escaped(title), QString::fromUtf8(kStyle));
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
    summary += QStringLiteral("</ul>\n</header>\n");
    summary +=
        QStringLiteral("<div class=\"controls\"><label><input type=\"checkbox\" id=\"only-problems\" /> %1</label>"
                       "<output id=\"shown\" data-text=\"%2\"></output></div>\n")
            .arg(Escaped(tr("Only files with problems")), Escaped(tr("%1 of %2 files shown")));
    return summary;
}

QString HtmlReport::Script()
{
    return QStringLiteral("<script>//<![CDATA[%1//]]></script>\n").arg(QString::fromUtf8(kScript));
}

bool HtmlReport::Finish()
{
    const auto head = [](const QString& key, const QString& type, const QString& label) {
        return QStringLiteral("<th data-key=\"%1\" data-type=\"%2\" aria-sort=\"none\"><button type=\"button\">%3"
                              "</button></th>")
            .arg(key, type, Escaped(label));
    };
    QString table = QStringLiteral("<table id=\"files\">\n<thead><tr>");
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
        file_.Discard();
        return false;
    }
    return file_.Commit();
}
