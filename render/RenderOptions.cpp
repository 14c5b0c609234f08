// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RenderOptions.h"

#include <QCommandLineParser>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array kViews = {RenderOptions::View::Orto, RenderOptions::View::Iso, RenderOptions::View::Dim,
                               RenderOptions::View::All};

// "-j8" as make takes it: one word, which the parser would read as a long
// option named "j8".
QStringList WithJobsApart(QStringList arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == u"--")
            break;
        if (arguments[i].size() > 2 && arguments[i].startsWith(u"-j") && arguments[i][2].isDigit()) {
            arguments.insert(i + 1, arguments[i].mid(2));
            arguments[i] = QStringLiteral("-j");
        }
    }
    return arguments;
}

// A picture at the scale must fill whole pixels, and so must the gaps of
// the sheet: multiples of a quarter.
bool IsScale(double scale)
{
    return scale >= 1 && scale <= RenderOptions::kMaxScale && std::floor(scale * 4) == scale * 4;
}

} // namespace

QString RenderOptions::ViewName(View view)
{
    switch (view) {
    case View::Orto:
        return QStringLiteral("orto");
    case View::Iso:
        return QStringLiteral("iso");
    case View::Dim:
        return QStringLiteral("dim");
    case View::All:
        break;
    }
    return QStringLiteral("all");
}

std::optional<RenderOptions> RenderOptions::Parse(const QStringList& arguments, QString& error)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption view(QStringLiteral("view"), QString(), QStringLiteral("view"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                    QStringLiteral("folder"));
    const QCommandLineOption svg(QStringLiteral("svg"));
    const QCommandLineOption pdf(QStringLiteral("pdf"));
    const QCommandLineOption reference(QStringLiteral("reference"), QString(), QStringLiteral("file"));
    const QCommandLineOption csv(QStringLiteral("csv"), QString(), QStringLiteral("file"));
    const QCommandLineOption csvDelimiter(QStringLiteral("csv-delimiter"), QString(), QStringLiteral("c"));
    const QCommandLineOption html(QStringLiteral("html"));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")}, QString(), QStringLiteral("n"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("n"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOptions({view, output, svg, pdf, reference, csv, csvDelimiter, html, jobs, scale, help, version});

    if (!parser.parse(WithJobsApart(arguments))) {
        error = parser.errorText();
        return std::nullopt;
    }
    RenderOptions options;
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    if (options.help || options.version)
        return options;

    if (parser.isSet(view)) {
        const QString name = parser.value(view);
        const auto found = std::find_if(kViews.begin(), kViews.end(), [&](View v) { return ViewName(v) == name; });
        if (found == kViews.end()) {
            error = tr("Unknown view '%1': use orto, iso, dim or all.").arg(name);
            return std::nullopt;
        }
        options.view = *found;
    }
    for (const auto* once : {&view, &output, &reference, &csv, &csvDelimiter, &jobs, &scale}) {
        if (parser.values(*once).size() > 1) {
            error = tr("Option '%1' given more than once.").arg(once->names().constLast());
            return std::nullopt;
        }
    }
    if (parser.isSet(jobs)) {
        bool number = false;
        options.jobs = parser.value(jobs).toInt(&number);
        if (!number || options.jobs < 1) {
            error = tr("-j takes the number of files to draw at once, 1 or more, not '%1'.").arg(parser.value(jobs));
            return std::nullopt;
        }
    }
    if (parser.isSet(scale)) {
        bool number = false;
        options.scale = QLocale::c().toDouble(parser.value(scale), &number);
        if (!number || !IsScale(options.scale)) {
            error = tr("--scale takes a number from 1 to 8 in steps of 0.25, such as 1.5 or 2, not '%1'.")
                        .arg(parser.value(scale));
            return std::nullopt;
        }
    }
    if (parser.isSet(csvDelimiter)) {
        const QString delimiter = parser.value(csvDelimiter);
        if (delimiter == u"," || delimiter == u";" || delimiter == u"\t") {
            options.csvDelimiter = delimiter.front();
        } else if (delimiter == u"tab") {
            options.csvDelimiter = u'\t';
        } else {
            error = tr("--csv-delimiter takes ',', ';' or tab, not '%1'.").arg(delimiter);
            return std::nullopt;
        }
    }
    if (parser.isSet(output))
        options.outputFolder = parser.value(output);
    options.svg = parser.isSet(svg);
    options.pdf = parser.isSet(pdf);
    options.reference = parser.value(reference);
    options.csv = parser.value(csv);
    options.html = parser.isSet(html);
    options.files = parser.positionalArguments();
    if (options.files.isEmpty()) {
        error = tr("No model files given.");
        return std::nullopt;
    }
    return options;
}

QString RenderOptions::VersionText()
{
    return QStringLiteral("wireframe-render " WIREFRAME_VERSION);
}

// Paragraph by paragraph and option by option, so that a new option's text
// leaves the translations of the others in place.
QString RenderOptions::HelpText()
{
    const QStringList paragraphs = {
        tr("Usage: wireframe-render [options] FILE|FOLDER...\n"),
        tr(R"(Draws and checks the model files of laboratory work No. 1 "Каркасная
трехмерная модель" as the program wireframe-lab does: each FILE is read as
"Все линии" reads it (groups of seven integers N Xn Yn Zn Xk Yk Zk, at most
50 lines), and its picture is written as a PNG of the program's drawing
area: same size, background, title, axes and red lines. Only regular files
are read; FILE - reads the model from standard input (once; its pictures
are stdin-VIEW.png), and ./- names a file called "-". A name that is not
valid UTF-8 (from Windows, say) is opened by its bytes, and shown, also in
its pictures' names, as Windows-1251 text.
)"),
        tr(R"(A FOLDER is searched, with its subfolders, for model files named *.txt
(.TXT and the like too; hidden files and folders, and folders behind
symbolic links, are left out), folder by folder in the order of their
names. Their pictures go into the same subfolders of the output folder:
group/ivanov/cube.txt, found in the folder group, gives
OUTPUT/ivanov/cube-orto.png. The pictures of files named on the command
line go into the output folder itself; two of them that would give the same
picture, such as two files cube.txt from different folders, are bad usage:
name the folder that holds both instead.
)"),
        tr("Options:"),
        tr(R"(  --view orto|iso|dim|all  The projection: orthogonal three-view drawing
                           (orto, the default), isometric (iso), dimetric
                           (dim), or all three side by side on one sheet.)"),
        tr(R"(  -o, --output FOLDER      Where the pictures go (default: the current
                           folder); created if missing. FILE NAME.txt gives
                           NAME-orto.png, NAME-iso.png, NAME-dim.png or
                           NAME-all.png.)"),
        tr(R"(  --svg                    Also write each picture as SVG (NAME-VIEW.svg).)"),
        tr(R"(  --pdf                    Also write the page the program prints, A4
                           landscape at 1 unit = 1 mm, with the file's name,
                           the view and the date (NAME-VIEW.pdf; "all" gives
                           a page per view).)"),
        tr(R"(  --reference FILE         Compare every model with the teacher's model in
                           FILE, as sets of segments: a segment and its
                           reverse are the same; the order of the lines and
                           their numbers N do not matter. Prints the matched,
                           missing and extra counts, and the picture shows
                           matched lines in red, extra ones in magenta and,
                           under them, missing ones dashed in orange, with a
                           legend.)"),
        tr(R"(  --csv FILE               Write a gradebook to FILE: UTF-8 with a byte
                           order mark, comma-separated, quoted as RFC 4180
                           has it, lines ended by CR LF. A header, then one
                           row per model file: file, folder, lines, problem,
                           line, column, text (what the problem is about),
                           matched, missing, extra, warnings. The header is
                           the same in every language. A field that a
                           spreadsheet would take for a formula (one that
                           begins with =, +, - or @) gets an apostrophe
                           before it, so that it shows as text.)"),
        tr(R"(  --csv-delimiter C        Separate the gradebook's fields by C: ',' (the
                           default), ';' (what spreadsheets expect under a
                           Russian locale) or tab (the word, or the
                           character itself).)"),
        tr(R"(  --html                   Write index.html into the output folder: a report
                           that any browser shows, also offline, with the
                           totals and a row per file: its folder and name,
                           its three views (NAME-orto.png, NAME-iso.png and
                           NAME-dim.png are written for every file, whatever
                           --view says), the lines read, the problem and the
                           text it is about, the counts and the warnings.
                           Click a column's head to sort by it; a box shows
                           only the files with problems.)"),
        tr(R"(  -j, --jobs N             Draw N files at once (default: one for each
                           core); the output is the same as with -j 1.)"),
        tr(R"(  --scale N                Draw the PNG pictures at N times the resolution,
                           for printing (N from 1 to 8 in steps of 0.25,
                           such as 1.5 or 2): lines one pixel thick stay one
                           pixel of the picture thick, in steps of the finer
                           pixels, and the text is drawn at the finer pixels.)"),
        tr(R"(  --version                Show the program's name and version.)"),
        tr(R"(  -h, --help               Show this text.
)"),
        tr(R"(Output: one line per file on standard output: the file, the number of lines
read, the counts when comparing, and any problem in words (the program's
reader message, more than 50 lines, a file that cannot be read and why: no
such file, a folder, no permission, not a regular file) with the line and
column in the file where it begins. Then warnings, as
FILE:LINE:COLUMN: warning: TEXT with the line and column as the program's
editor counts them, for a text line with other than seven numbers, a
coordinate outside 0..100, a segment of zero length, the same segment
twice, more than 50 lines and a file without a single line (an empty
model, which also counts as a problem). A problem with one file never
stops the others; an unreadable file gets no picture. With more than 4
files a progress line goes to standard error when that is a terminal.
)"),
        tr(R"(Exit status: 0 when every file was read cleanly, 1 when any file had a
problem or a picture, the CSV file or the report could not be written to
its end (warnings alone do not count; no part of such a file is left, and
an earlier file of its name stays as it was), 2 for bad usage: an unknown
option, no files, a reference that does not read cleanly, an output folder
or CSV file that cannot be written, or two files that would give the same
picture.
)"),
        tr(R"(Messages, the report and this text are in Russian under a Russian locale
(LANG, LC_MESSAGES or LC_ALL set to ru_RU.UTF-8, say), in English
otherwise. The pictures are drawn off screen (QT_QPA_PLATFORM=offscreen
unless the environment sets it), in the program's font and colours.
)"),
    };
    return paragraphs.join(u'\n');
}
