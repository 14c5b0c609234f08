#include "RenderOptions.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>

namespace {

constexpr std::array kViews = {RenderOptions::View::Orto, RenderOptions::View::Iso, RenderOptions::View::Dim,
                               RenderOptions::View::All};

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
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({view, output, svg, pdf, reference, csv, help});

    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    RenderOptions options;
    options.help = parser.isSet(help);
    if (options.help)
        return options;

    if (parser.isSet(view)) {
        const QString name = parser.value(view);
        const auto found = std::find_if(kViews.begin(), kViews.end(), [&](View v) { return ViewName(v) == name; });
        if (found == kViews.end()) {
            error = QStringLiteral("Unknown view '%1': use orto, iso, dim or all.").arg(name);
            return std::nullopt;
        }
        options.view = *found;
    }
    for (const auto* once : {&view, &output, &reference, &csv}) {
        if (parser.values(*once).size() > 1) {
            error = QStringLiteral("Option '%1' given more than once.").arg(once->names().constLast());
            return std::nullopt;
        }
    }
    if (parser.isSet(output))
        options.outputFolder = parser.value(output);
    options.svg = parser.isSet(svg);
    options.pdf = parser.isSet(pdf);
    options.reference = parser.value(reference);
    options.csv = parser.value(csv);
    options.files = parser.positionalArguments();
    if (options.files.isEmpty()) {
        error = QStringLiteral("No model files given.");
        return std::nullopt;
    }
    return options;
}

QString RenderOptions::HelpText()
{
    return QStringLiteral(R"(Usage: wireframe-render [options] FILE...

Draws and checks the model files of laboratory work No. 1 "Каркасная
трехмерная модель" as the program wireframe-lab does: each FILE is read as
"Все линии" reads it (groups of seven integers N Xn Yn Zn Xk Yk Zk, at most
50 lines), and its picture is written as a PNG of the program's drawing
area: same size, background, title, axes and red lines. Only regular files
are read; FILE - reads the model from standard input (once; its pictures
are stdin-VIEW.png), and ./- names a file called "-". A name that is not
valid UTF-8 (from Windows, say) is opened by its bytes, and shown, also in
its pictures' names, as Windows-1251 text.

Options:
  --view orto|iso|dim|all  The projection: orthogonal three-view drawing
                           (orto, the default), isometric (iso), dimetric
                           (dim), or all three side by side on one sheet.
  -o, --output FOLDER      Where the pictures go (default: the current
                           folder); created if missing. FILE NAME.txt gives
                           NAME-orto.png, NAME-iso.png, NAME-dim.png or
                           NAME-all.png.
  --svg                    Also write each picture as SVG (NAME-VIEW.svg).
  --pdf                    Also write the page the program prints, A4
                           landscape at 1 unit = 1 mm, with the file's name,
                           the view and the date (NAME-VIEW.pdf; "all" gives
                           a page per view).
  --reference FILE         Compare every model with the teacher's model in
                           FILE, as sets of segments: a segment and its
                           reverse are the same; the order of the lines and
                           their numbers N do not matter. Prints the matched,
                           missing and extra counts, and the picture shows
                           matched lines in red, extra ones in magenta and,
                           under them, missing ones dashed in orange, with a
                           legend.
  --csv FILE               Write one row per model file to FILE for a
                           gradebook: file, lines, problem, matched, missing,
                           extra (UTF-8, comma-separated, header first).
  -h, --help               Show this text.

Output: one line per file on standard output: the file, the number of lines
read, the counts when comparing, and any problem in words (the program's
reader message, more than 50 lines, unreadable file) with the line and
column in the file where it begins. Then warnings, as
FILE:LINE:COLUMN: warning: TEXT, for a segment of zero length, the same
segment twice and more than 50 lines. A problem with one file never stops
the others; an unreadable file gets no picture. With more than 4 files a
progress line goes to standard error when that is a terminal.

Exit status: 0 when every file was read cleanly, 1 when any file had a
problem or a picture or the CSV file could not be written to its end
(warnings alone do not count; no part of such a file is left, and an
earlier file of its name stays as it was), 2 for bad usage: an unknown option,
no files, a reference that does not read cleanly, an output folder or CSV
file that cannot be written, or two files that would give the same picture.

The pictures are drawn off screen (QT_QPA_PLATFORM=offscreen unless the
environment sets it), in the program's font and colours.
)");
}
