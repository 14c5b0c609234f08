// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RenderOptions.h"

#include <QCommandLineParser>
#include <QLocale>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Turns the words of the command line into a filled RenderOptions or a message saying what is
// wrong, and builds the texts for help and version. Parse first splits a joined -j8, lets
// QCommandLineParser sort the words into options and files, then checks the values one kind at a
// time and stops at the first mistake. A request for help or version returns before those checks,
// and --sheets has a branch of its own, with other rules than a run that draws. A typed view is
// looked up through the same names that ViewName gives out.
constexpr std::array kViews = {RenderOptions::View::Orto, RenderOptions::View::Iso, RenderOptions::View::Dim,
                               RenderOptions::View::All};

// "-j8" as make takes it: one word, which the parser would read as a long
// option named "j8".
QStringList WithJobsApart(QStringList arguments)
{
    // Starts at 1 because arguments[0] is the program name. The size is read anew on each pass,
    // since the list grows by one with every split.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // After "--" every word is a file name, so a file called "-j8" has to stay whole.
        if (arguments[i] == u"--")
            break;
        // The size test guards the index 2. The digit test leaves "-jobs" alone, which the parser
        // takes as the long option; "-j8x" is split all the same, and its "8x" then fails the
        // number check in Parse.
        if (arguments[i].size() > 2 && arguments[i].startsWith(u"-j") && arguments[i][2].isDigit()) {
            // The value goes in before the word is cut down to "-j", or its digits would be lost:
            // "-j8" becomes "-j", "8". The next pass looks at "8", which does not begin with "-j"
            // and stays.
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
    // Multiplying a double by 4 is exact here, so the comparison needs no tolerance: 1.5 gives 6
    // and passes, 1.3 gives about 5.2 against a floor of 5 and fails. NaN fails the first
    // comparison and infinity the second.
    return scale >= 1 && scale <= RenderOptions::kMaxScale && std::floor(scale * 4) == scale * 4;
}

} // namespace

// These names are not translated: they are what the user types after --view as well as parts of
// file names, so changing one changes both.
QString RenderOptions::ViewName(View view)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // View added without a name. All leaves the switch and shares the return at the end, which
    // gives the function a result on every path.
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

// The order of the checks decides which message a command line with several mistakes gets. error
// is written only on failure; on success it keeps whatever the caller had in it.
std::optional<RenderOptions> RenderOptions::Parse(const QStringList& arguments, QString& error)
{
    QCommandLineParser parser;
    // Makes "-svg" mean the same as "--svg". In the parser's default mode it would be read as the
    // three short options s, v and g.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // A value name as third argument is what makes an option take a value; options without one,
    // such as svg, are plain switches. The descriptions stay empty because the help comes from
    // HelpText, not from the parser.
    const QCommandLineOption view(QStringLiteral("view"), QString(), QStringLiteral("view"));
    // The long name stands last on purpose: the messages below name an option by
    // names().constLast(), so a mistake with -o is reported as 'output'.
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                    QStringLiteral("folder"));
    const QCommandLineOption svg(QStringLiteral("svg"));
    const QCommandLineOption pdf(QStringLiteral("pdf"));
    const QCommandLineOption reference(QStringLiteral("reference"), QString(), QStringLiteral("file"));
    const QCommandLineOption variants(QStringLiteral("variants"), QString(), QStringLiteral("folder"));
    const QCommandLineOption roster(QStringLiteral("roster"), QString(), QStringLiteral("file"));
    const QCommandLineOption csv(QStringLiteral("csv"), QString(), QStringLiteral("file"));
    const QCommandLineOption csvDelimiter(QStringLiteral("csv-delimiter"), QString(), QStringLiteral("c"));
    const QCommandLineOption html(QStringLiteral("html"));
    const QCommandLineOption jobs({QStringLiteral("j"), QStringLiteral("jobs")}, QString(), QStringLiteral("n"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("n"));
    // The list type is spelled out because a bare pair of braces, with no further arguments, could
    // also be read as the name and description of an option to copy.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption sheets(QStringLiteral("sheets"), QString(), QStringLiteral("folder"));
    parser.addOptions({view, output, svg, pdf, reference, variants, roster, csv, csvDelimiter, html, jobs, scale,
                       sheets, help, version});

    // parse() only reports failure, where process() would print a message and end the program
    // itself. Unknown options and missing values are caught here, so they win even over --help.
    if (!parser.parse(WithJobsApart(arguments))) {
        error = parser.errorText();
        return std::nullopt;
    }
    RenderOptions options;
    options.help = parser.isSet(help);
    options.version = parser.isSet(version);
    // Leaves before the values are checked, so "--help --scale 99" still shows the help. The other
    // fields keep their defaults then, whatever else was typed.
    if (options.help || options.version)
        return options;

    if (parser.isSet(view)) {
        const QString name = parser.value(view);
        // The match is exact and minds the case: "iso" is found, "Iso" is not. A View missing from
        // kViews cannot be chosen, even if ViewName knows it.
        const auto found = std::find_if(kViews.begin(), kViews.end(), [&](View v) { return ViewName(v) == name; });
        if (found == kViews.end()) {
            error = tr("Unknown view '%1': use orto, iso, dim or all.").arg(name);
            return std::nullopt;
        }
        options.view = *found;
    }
    // value() returns the last of several values, so without this check "-o a --output b" would
    // drop a without a word. Both spellings count as one option, which makes two values here. The
    // switches are not listed, since repeating one changes nothing.
    for (const auto* once :
         {&view, &output, &reference, &variants, &roster, &csv, &csvDelimiter, &jobs, &scale, &sheets}) {
        if (parser.values(*once).size() > 1) {
            error = tr("Option '%1' given more than once.").arg(once->names().constLast());
            return std::nullopt;
        }
    }
    if (parser.isSet(jobs)) {
        // toInt clears the flag for text that is no number, for an empty value and for one too
        // large for an int.
        bool number = false;
        options.jobs = parser.value(jobs).toInt(&number);
        // 0 is refused although the field can hold it: there it means one job for each core, and
        // it is reached only by leaving the option out.
        if (!number || options.jobs < 1) {
            error = tr("-j takes the number of files to draw at once, 1 or more, not '%1'.").arg(parser.value(jobs));
            return std::nullopt;
        }
    }
    if (parser.isSet(scale)) {
        bool number = false;
        // A copy, so that the message below can still quote the value as it was typed.
        QString text = parser.value(scale);
        // Under a locale that writes 1,5 a teacher types it so.
        if (QLocale().decimalPoint() == QStringLiteral(",") && text.count(u',') == 1 && !text.contains(u'.'))
            text.replace(u',', u'.');
        // Read by the C locale whatever the user's is, so 1.5 works everywhere. Under a locale
        // with a decimal comma, "1,5" has become "1.5" by now; text with two commas, or with a
        // comma and a dot, comes here unchanged.
        options.scale = QLocale::c().toDouble(text, &number);
        if (!number || !IsScale(options.scale)) {
            // The limits and the step are written out in this message and again in the help, so a
            // change to kMaxScale or IsScale has to be carried into both texts.
            error = tr("--scale takes a number from 1 to 8 in steps of 0.25, such as 1.5 or 2, not '%1'.")
                        .arg(parser.value(scale));
            return std::nullopt;
        }
    }
    // An empty name would quietly stand for the current folder or for no
    // file at all.
    for (const auto* named : {&output, &reference, &variants, &roster, &csv}) {
        // isSet tells an option left out, which is fine, from one given with nothing, as in
        // "--csv=". --sheets is not in the list because its own branch tests for an empty name.
        if (parser.isSet(*named) && parser.value(*named).isEmpty()) {
            error = tr("Option '%1' takes a name, not an empty one.").arg(named->names().constLast());
            return std::nullopt;
        }
    }
    if (parser.isSet(csvDelimiter)) {
        const QString delimiter = parser.value(csvDelimiter);
        // Whole strings are compared, so ";;" or an empty value falls through to the error, and
        // front() below always has a character to take.
        if (delimiter == u"," || delimiter == u";" || delimiter == u"\t") {
            options.csvDelimiter = delimiter.front();
        } else if (delimiter == u"tab") {
            // The word stands for a character that is hard to type in a shell; both spellings end
            // up as the same field value.
            options.csvDelimiter = u'\t';
        } else {
            error = tr("--csv-delimiter takes ',', ';' or tab, not '%1'.").arg(delimiter);
            return std::nullopt;
        }
    }
    // Needs the test, unlike the options further down: value() of an option left out is an empty
    // string, which would replace the default ".".
    if (parser.isSet(output))
        options.outputFolder = parser.value(output);
    options.svg = parser.isSet(svg);
    options.pdf = parser.isSet(pdf);
    // No isSet test is needed for these four: left out, they get the empty string that the fields
    // start with.
    options.reference = parser.value(reference);
    options.variants = parser.value(variants);
    options.roster = parser.value(roster);
    options.csv = parser.value(csv);
    options.html = parser.isSet(html);
    // Whatever is no option or option's value, in the order typed. A lone "-" lands here too, as
    // the parser does not treat it as an option.
    options.files = parser.positionalArguments();
    // This branch has to come before the checks below: they would refuse a correct --sheets run
    // for having no roster and no model files.
    if (parser.isSet(sheets)) {
        // The sheets are written from the variants alone; nothing is
        // checked or drawn besides.
        options.sheets = parser.value(sheets);
        // A set but empty --variants has been refused above, so what remains to catch here is
        // mostly an empty sheets folder or --variants left out.
        if (options.sheets.isEmpty() || !parser.isSet(variants) || options.variants.isEmpty()) {
            error = tr("--sheets takes the folder for the sheets and needs --variants, the folder of the variants.");
            return std::nullopt;
        }
        if (!options.files.isEmpty()) {
            error = tr("--sheets writes the variants' sheets only: no model files go with it.");
            return std::nullopt;
        }
        // Options that would have no effect are refused instead of ignored. --variants is not
        // listed because it is required, and neither is --jobs, so -j may go with --sheets.
        for (const auto* other :
             {&view, &output, &svg, &pdf, &reference, &roster, &csv, &csvDelimiter, &html, &scale}) {
            if (parser.isSet(*other)) {
                error = tr("--sheets writes the variants' sheets only: '%1' does not go with it.")
                            .arg(other->names().constLast());
                return std::nullopt;
            }
        }
        // From here on the caller can tell this kind of run by options.sheets, which is not empty
        // in it and stays empty in a run that draws.
        return options;
    }
    // One reference for everybody, or each student's variant's.
    if (parser.isSet(reference) && parser.isSet(variants)) {
        error = tr("--reference and --variants exclude each other: give one reference for everybody, or a folder "
                   "of variants.");
        return std::nullopt;
    }
    // The rule goes one way only: a roster without variants is accepted, since it can still name
    // the students.
    if (parser.isSet(variants) && !parser.isSet(roster)) {
        error = tr("--variants needs --roster, which says each student's variant.");
        return std::nullopt;
    }
    // Comes last, so a mistake in the options is reported before the lack of files.
    if (options.files.isEmpty()) {
        error = tr("No model files given.");
        return std::nullopt;
    }
    // What holds now: at least one file, reference and variants not both given, variants only with
    // a roster, jobs 0 or more, and a scale that IsScale accepts.
    return options;
}

QString RenderOptions::VersionText()
{
    // The two literals are joined by the compiler, so WIREFRAME_VERSION must be defined as a
    // quoted string.
    return QStringLiteral("wireframe-render " WIREFRAME_VERSION);
}

// Paragraph by paragraph and option by option, so that a new option's text
// leaves the translations of the others in place.
QString RenderOptions::HelpText()
{
    // Each text is also the key its translation is found by, so changing even a space or a line
    // break in one loses that translation until it is updated. The list is kept by hand: an option
    // added in Parse shows up only when a paragraph is added here, and the defaults and limits
    // quoted must follow the code. In the raw strings, line breaks and indents are printed as they
    // stand.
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
names as the locale sorts them (upper and lower case together, numbers by
their value). Their pictures go into the same subfolders of the output
folder: group/ivanov/cube.txt, found in the folder group, gives
OUTPUT/ivanov/cube-orto.png. The pictures of files named on the command
line go into the output folder itself. A folder or a file named twice is
read once.
)"),
        tr(R"(Every file gets pictures of its own, the same in every run, with names
compared regardless of case. Where two searched folders, or the folders
of files named on the command line, would give the same picture, all the
pictures of each keep its folder's name: ivanov/cube.txt in the folders
a/group1 and b/group2 gives OUTPUT/group1/ivanov/cube-orto.png and
OUTPUT/group2/ivanov/cube-orto.png.
Files whose pictures would still meet, such as cube.txt beside cube.TXT,
are taken in the order of their names' bytes: the first keeps its name,
the next get ~2, ~3 and so on after it (cube~2-orto.png).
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
        tr(R"(  --variants FOLDER        Compare each student's models with the reference
                           of their variant: FOLDER holds one model file per
                           variant (1.txt, 2.txt or any names), and the
                           roster says each student's variant. Needs
                           --roster (or --sheets); excludes --reference.)"),
        tr(R"(  --roster FILE            The class list, a CSV file as spreadsheets save
                           it (UTF-8 with or without a byte order mark, or
                           Windows-1251; "," or ";" between fields, found by
                           itself; quoted as RFC 4180 has it) whose first row
                           names the columns "папка" (the student's folder,
                           relative to the searched folder), "студент" (the
                           name to show) and, with --variants, "вариант" (a
                           file name in that folder, with or without .txt).
                           A row whose folder or variant is unknown is said
                           on standard error and gets a row of its own.)"),
        tr(R"(  --csv FILE               Write a gradebook to FILE: UTF-8 with a byte
                           order mark, comma-separated, quoted as RFC 4180
                           has it, lines ended by CR LF. A header, then one
                           row per model file and one per student who handed
                           in nothing: студент (the student), вариант (the
                           variant), вердикт (the verdict), совпало из (the
                           reference's lines matched: "10 of 12"), file,
                           folder, lines, problem, line, column, text (what
                           the problem is about), matched, missing, extra,
                           warnings. The header is the same in every
                           language. A field that a spreadsheet would take
                           for a formula (one that begins with =, +, - or @)
                           gets an apostrophe before it, so that it shows as
                           text.)"),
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
                           such as 1.5 or 2, or 1,5 under a locale that
                           writes decimals so): lines one pixel thick stay one
                           pixel of the picture thick, in steps of the finer
                           pixels, and the text is drawn at the finer pixels.)"),
        tr(R"(  --sheets FOLDER          With --variants and nothing else, write the sheets
                           to hand out into FOLDER (created if missing): for
                           each variant NAME.txt, NAME.pdf, an A4 page
                           captioned "Лабораторная работа № 1 · Вариант
                           NAME" with its three views at 1 unit = 1 mm over
                           a 10 mm grid, the grid's lines numbered 0 to 100
                           as X, Y and Z run in each view; and answers.pdf,
                           a page per variant with the model file's text and
                           its isometric view, for the teacher. A variant
                           that does not read cleanly gets neither, and its
                           problem is printed; the exit status is then 1.)"),
        tr(R"(  --version                Show the program's name and version.)"),
        tr(R"(  -h, --help               Show this text.
)"),
        tr(R"(Output: one line per file on standard output: the file, the number of lines
read, the counts when comparing, and any problem in words (the program's
reader message, more than 50 lines, an empty model without a single line,
a file that cannot be read and why: no such file, a folder, no
permission, not a regular file) with the line and column in the file
where it begins. Then warnings, as FILE:LINE:COLUMN: warning: TEXT with
the line and column as the program's editor counts them, for a text line
with other than seven numbers, a coordinate outside 0..100, a segment of
zero length and the same segment twice; every line number counts lines of
the file from 1. A problem with one file never
stops the others; an unreadable file gets no picture. With more than 4
files a progress line goes to standard error when that is a terminal.
)"),
        tr(R"(Verdicts: a model passes when it reads without a problem and, when
compared, has every line of its reference and no other; a student with
several model files passes when one of them does. After the files' lines
come a line per student with the verdict and its reasons, and a line per
group of models that look copied: the same file (a link), the same text
with white space and the numbers N set aside, or the same mistakes (lines
not in the reference, or the reader's problem at the same text). Without a
roster, every folder beside the students' folders that holds no model file
is a student who handed in nothing.
)"),
        tr(R"(Exit status: 0 when every file was read cleanly, 1 when any file had a
problem (a model that does not match its reference, a student who handed
in nothing or whose variant is unknown among them) or a picture, the CSV
file, the report or standard output could not be written to its end
(warnings alone do not count; no part of such a file is left, and an
earlier file of its name stays as it was), 2 for bad usage: an unknown
option, no files, an empty file or folder name, a reference or roster that
does not read cleanly, an output folder or CSV file that cannot be written,
or an output (the CSV file, index.html) that is one of the files read.
)"),
        tr(R"(The teacher's files are safe: each output is written into a temporary
file beside it (.NAME.XXXXXX) that takes its place only when all of it is
written; a symbolic link where an output or a folder of pictures goes is
replaced, never written through, and a file there that the user may not
write is refused, not replaced. Temporary files that a run ended half way
left are removed by the next run in the folder.
)"),
        tr(R"(Messages, the report and this text are in Russian under a Russian locale
(LANG, LC_MESSAGES or LC_ALL set to ru_RU.UTF-8, say), in English
otherwise. The pictures are drawn off screen (QT_QPA_PLATFORM=offscreen
unless the environment sets it, and a runtime folder of the run's own when
XDG_RUNTIME_DIR is not set), in the program's font and colours.
)"),
    };
    // The separator ends the option texts, which have no line break of their own, so they follow
    // one another directly. Paragraphs that already end in a line break get a blank line after
    // them; the text for --help ends in one to set off the part about the output.
    return paragraphs.join(u'\n');
}
