// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileBytes.h"
#include "ModelFolder.h"
#include "PdfTools.h"
#include "ProgramRun.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Variant 1: three edges of a cube; variant 2: two others.
const QByteArray kVariant1 = " 0 10 10 10 50 10 10\r\n 1 10 10 10 10 50 10\r\n 2 10 10 10 10 10 50\r\n";
// Shares no edge with variant 1, so a model of variant 1 measured against it has 2 lines missing
// and 3 extra.
const QByteArray kVariant2 = " 0 50 50 50 10 50 50\r\n 1 50 50 50 50 10 50\r\n";

// The verdicts standard output ends with, apart from the files' lines.
QString Verdicts(const std::string& out)
{
    // Relies on the result being the beginning of out, so that its length is where the verdicts
    // start. The cut is made in UTF-8 bytes, before decoding, because size() counts bytes and not
    // characters.
    const std::string files = RenderRun::WithoutVerdicts(out);
    return QString::fromStdString(out.substr(files.size()));
}

// Its lines about copies.
QString Copies(const std::string& out)
{
    // Stays empty when there are no copies. Splitting drops the line breaks, so each line kept
    // gets its own back, and the order of the output is preserved for the comparison.
    QString copies;
    for (const QString& line : QString::fromStdString(out).split(u'\n'))
        if (line.startsWith(u"same models: "_s))
            copies += line + u'\n';
    return copies;
}

// Lets a test lay out a whole course by relative names such as class/group1/ivanov/cube.txt. This
// Write hides the base's and creates the parent folders before it hands the bytes on; Folder is
// for folders that must exist without a file in them.
class CourseTest : public ModelFolder {
protected:
    // With the folders it lies in.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        // QFileInfo::path() is the name without its last part, so class/ivanov/cube.txt creates
        // class/ivanov. mkpath also succeeds for a folder that exists, so several files can share
        // one.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(Path(name)).path()));
        return ModelFolder::Write(name, bytes);
    }

    // Creates the folder and its parents, and returns the full path.
    QString Folder(const QString& name) const
    {
        const QString path = Path(name);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
};

// One model and the verdict it earns against variant 1. The text of the verdict also decides the
// expected exit status.
struct Marked {
    const char* what;
    QByteArray model;
    QString verdict;
};

// Names the row in GoogleTest's messages instead of dumping its bytes.
void PrintTo(const Marked& marked, std::ostream* out)
{
    *out << marked.what;
}

class VerdictTest : public CourseTest, public ::testing::WithParamInterface<Marked> {};

// The same verdict is looked for in three places: the exit status, standard output and the
// gradebook.
TEST_P(VerdictTest, AModelPassesOnlyWhenItReadsCleanlyAndMatchesItsReferenceExactly)
{
    const QString reference = Write(u"teacher.txt"_s, kVariant1);
    const QString model = Write(u"student.txt"_s, GetParam().model);
    const QString csv = Path(u"grades.csv"_s);

    const RenderRun run = RenderRun::Of({u"--reference"_s, reference, u"--csv"_s, csv, u"-o"_s, Path(u"out"_s), model});

    // Only a plain "passed" gives status 0; the other verdicts of the table all mean status 1.
    const bool passed = GetParam().verdict == u"passed";
    EXPECT_EQ(run.status, passed ? 0 : 1) << run.out;
    EXPECT_EQ(Verdicts(run.out), u"Verdicts:\n  %1: %2\n"_s.arg(model, GetParam().verdict));
    const QString verdict = GetParam().verdict;
    // A CSV cell with a comma in it must be quoted: "missing 2 lines, 1 extra" gets quotes,
    // "missing 1 line" does not.
    const QString cell = verdict.contains(u',') ? u'"' + verdict + u'"' : verdict;
    // The line break in front ties the match to the start of a row, and the two commas enclose the
    // variant, which is empty without a roster.
    EXPECT_TRUE(QString::fromUtf8(ReadBytes(csv)).contains(u"\r\n%1,,%2,"_s.arg(model, cell)))
        << ReadBytes(csv).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, VerdictTest,
    ::testing::Values(
        // Other numbers N, order and directions.
        Marked{"the same segments", " 7 10 10 50 10 10 10\r\n3 10 10 10 50 10 10\r\n 9 10 50 10 10 10 10\r\n",
               u"passed"_s},
        Marked{"two lines missing, one extra", " 0 10 10 10 50 10 10\r\n 1 60 60 60 70 70 70\r\n",
               u"not passed: missing 2 lines, 1 extra"_s},
        Marked{"one line missing", " 0 10 10 10 50 10 10\r\n 1 10 10 10 10 50 10\r\n", u"not passed: missing 1 line"_s},
        Marked{"two extra", kVariant1 + " 3 1 1 1 2 2 2\r\n 4 1 1 1 3 3 3\r\n", u"not passed: 2 extra"_s},
        Marked{"an error in line 4", kVariant1 + " 3 1 1 x\r\n", u"not passed: error in line 4"_s},
        Marked{"an empty model", "\r\n", u"not passed: empty model; missing 3 lines"_s},
        Marked{"more than 50 lines",
               [] {
                   // The three lines of the reference and 48 more (3 to 50) make 51. Only the
                   // first 50 are read, which leaves 50 - 3 = 47 extra.
                   QByteArray text = kVariant1;
                   // Line i runs from (1, 1, 1) to (1, 1, i), so the added segments all differ and
                   // none is dropped as a repeat.
                   for (int i = 3; i < 51; ++i)
                       text += QByteArray::number(i) + " 1 1 1 1 1 " + QByteArray::number(i) + "\r\n";
                   return text;
               }(),
               u"not passed: more than 50 lines; 47 extra"_s}),
    [](const ::testing::TestParamInfo<Marked>& param) {
        // GoogleTest accepts only letters, digits and underscores here: "two lines missing, one
        // extra" becomes two_lines_missing__one_extra.
        std::string name = param.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Without a roster, a folder beside the students' folders that holds no
// model file is a student who handed in nothing; an empty folder inside a
// student's own folder is not.
TEST_F(CourseTest, EveryFolderWithoutAModelIsNotHandedInAndListed)
{
    // This student has a model, so the drafts folder below, which holds none, must not appear as a
    // student of its own.
    Write(u"class/group1/ivanov/cube.txt"_s, kVariant1);
    Write(u"class/group1/ivanov/drafts/notes.odt"_s, "notes");
    Write(u"class/group1/sidorov/cube.docx"_s, "docx");
    // A hidden file does not count as handed in, even with a complete model in it, and the remark
    // about sidorov does not name it.
    Write(u"class/group1/sidorov/.hidden.txt"_s, kVariant1);
    Folder(u"class/group1/орлов"_s);
    // The extra segment keeps this model from being the same as the one in group1, which would add
    // a line about copies to the verdicts. Without a reference it still passes.
    Write(u"class/group2/ivanov/cube.txt"_s, kVariant1 + " 3 1 1 1 2 2 2\r\n");
    // Four entries, one more than the remark names: three are listed, the folder with a slash
    // after it, and the last becomes "and 1 more".
    Write(u"class/group2/кузнецов/a.png"_s, "png");
    Write(u"class/group2/кузнецов/b.pdf"_s, "pdf");
    Folder(u"class/group2/кузнецов/c"_s);
    Write(u"class/group2/кузнецов/d.doc"_s, "doc");
    const QString out = Path(u"out"_s);

    const RenderRun run =
        RenderRun::Of({u"--html"_s, u"--csv"_s, Path(u"grades.csv"_s), u"-o"_s, out, Path(u"class"_s)});

    EXPECT_EQ(run.status, 1);
    // Students with a model come first, then those without one. The group is part of each name,
    // which keeps the two ivanov folders apart.
    EXPECT_EQ(Verdicts(run.out), u"Verdicts:\n"
                                 "  group1/ivanov: passed\n"
                                 "  group2/ivanov: passed\n"
                                 "  group1/sidorov: not handed in (only cube.docx)\n"
                                 "  group1/орлов: not handed in (empty folder)\n"
                                 "  group2/кузнецов: not handed in (only a.png, b.pdf, c/ and 1 more)\n"_s);
    EXPECT_TRUE(QString::fromStdString(run.out).contains(u"\ngroup1/sidorov/: not handed in (only cube.docx)\n"_s));
    const QString gradebook = QString::fromUtf8(ReadBytes(Path(u"grades.csv"_s)));
    // The cells for the variant, the count of matches, the file and the number of lines stay
    // empty. The folder is filled in, and the problem is the bare reason without "not handed in".
    EXPECT_TRUE(gradebook.contains(u"\r\ngroup1/орлов,,not handed in (empty folder),,,group1/орлов,,empty folder,"_s))
        << gradebook.toStdString();
    const QString html = QString::fromUtf8(ReadBytes(out + u"/index.html"_s));
    EXPECT_TRUE(html.contains(u"<section id=\"not-handed-in\" class=\"remarks\"><h2>Not handed in</h2>\n<ul>\n"
                              "<li>group1/sidorov (only cube.docx)</li>\n<li>group1/орлов (empty folder)</li>\n"_s))
        << html.toStdString();
    // The total counts sidorov, орлов and кузнецов, and not the drafts folder.
    EXPECT_TRUE(html.contains(u"<li id=\"total-not-handed-in\" class=\"bad\"><data value=\"3\">"_s));
}

// A group where nobody handed anything in: the group is no file that
// cannot be read.
TEST_F(CourseTest, AGroupWithoutModelsIsNotHandedIn)
{
    // ivanov stays empty while petrov gets a file that is no model, so both reasons appear below
    // the group.
    ASSERT_TRUE(QDir().mkpath(Path(u"group/ivanov"_s)));
    Write(u"group/petrov/cube.docx"_s, "docx");

    const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), Path(u"group"_s)});

    EXPECT_EQ(run.status, 1) << run.err;
    // The group has a line of its own, named by the path given as argument, and its students
    // follow by folder name alone.
    EXPECT_EQ(Verdicts(run.out), u"Verdicts:\n  "_s + Path(u"group"_s)
                                     + u": not handed in (no model files)\n"
                                       "  ivanov: not handed in (empty folder)\n"
                                       "  petrov: not handed in (only cube.docx)\n"_s);
}

// Two groups of one name, a year apart, each with an Иванов: every name a
// teacher reads stands for one student.
TEST_F(CourseTest, StudentsOfOneFolderNameInGroupsOfOneNameAreToldApart)
{
    Write(u"2025/ИВТ-21/Иванов/cube.txt"_s, kVariant1);
    // Differs from the other model by one segment, so that no line about copies follows the
    // verdicts.
    Write(u"2026/ИВТ-21/Иванов/cube.txt"_s, kVariant1 + " 3 1 1 1 2 2 2\r\n");

    const RenderRun run = RenderRun::Of({u"-o"_s, Path(u"out"_s), Path(u"2025/ИВТ-21"_s), Path(u"2026/ИВТ-21"_s)});

    EXPECT_EQ(run.status, 0) << run.err;
    // The student's folder and the group's folder have the same names in both years, so the names
    // shown reach back to the whole path given as argument.
    EXPECT_EQ(Verdicts(run.out), u"Verdicts:\n  "_s + Path(u"2025/ИВТ-21"_s) + u"/Иванов: passed\n  "_s
                                     + Path(u"2026/ИВТ-21"_s) + u"/Иванов: passed\n"_s);
}

// A class list with its variants: each student is compared with their own
// variant's reference; a student without a folder or with an unknown variant
// is said on standard error and gets a row, and the run goes on.
TEST_F(CourseTest, TheRosterNamesTheStudentsAndTheirVariants)
{
    Write(u"variants/1.txt"_s, kVariant1);
    // The ending in capitals must count as a model file too: the roster refers to this variant
    // below.
    Write(u"variants/2.TXT"_s, kVariant2);
    Write(u"class/ivanov/cube.txt"_s, kVariant1);
    // petrov is on variant 2 but hands in variant 1's model, which makes it both a wrong answer
    // and a copy of ivanov's.
    Write(u"class/petrov/cube.txt"_s, kVariant1);
    Write(u"class/sidorov/cube.docx"_s, "docx");
    // The roster gives orlov a variant that does not exist. The model cannot be judged, yet it
    // still takes part in the search for copies and matches the stranger's.
    Write(u"class/orlov/cube.txt"_s, kVariant2);
    Write(u"class/stranger/cube.txt"_s, kVariant2);
    // Begins with a byte order mark and separates its cells with semicolons, unlike the
    // comma-separated rosters in the other tests. The variant may carry the file's ending: "2.txt"
    // is shown as variant 2. The last row names a folder that is already taken.
    const QString roster = Write(u"roster.csv"_s, "\xEF\xBB\xBF"
                                                  "папка;студент;вариант\r\n"
                                                  "ivanov;Иванов Иван;1\r\n"
                                                  "petrov;Петров Пётр;2.txt\r\n"
                                                  "sidorov;Сидоров;1\r\n"
                                                  "kozlov;Козлов;2\r\n"
                                                  "orlov;Орлов;7\r\n"
                                                  "ivanov;Иванов Пётр;1\r\n");
    const QString csv = Path(u"grades.csv"_s);

    const RenderRun run = RenderRun::Of({u"--variants"_s, Path(u"variants"_s), u"--roster"_s, roster, u"--csv"_s, csv,
                                         u"-o"_s, Path(u"out"_s), Path(u"class"_s)});

    EXPECT_EQ(run.status, 1);
    // Rows are counted with the header as row 1, so Козлов, the fourth student, is in row 5.
    EXPECT_EQ(run.err, "wireframe-render: roster row 5 (Козлов): no folder kozlov.\n"
                       "wireframe-render: roster row 6 (Орлов): unknown variant 7.\n"
                       "wireframe-render: roster row 7 (Иванов Пётр): the folder ivanov is named in row 2 already.\n");
    // Folders with a model come first, then sidorov's without one, then the roster rows that found
    // no folder of their own. The second row for ivanov does not take over the first one's model:
    // that student counts as not handed in.
    EXPECT_EQ(Verdicts(run.out),
              u"Verdicts:\n"
              "  Иванов Иван, variant 1: passed\n"
              "  Орлов, variant 7: not judged: unknown variant 7\n"
              "  Петров Пётр, variant 2: not passed: missing 2 lines, 3 extra\n"
              "  stranger: not judged: not on the roster\n"
              "  Сидоров, variant 1: not handed in (only cube.docx)\n"
              "  Козлов, variant 2: not handed in (no folder kozlov)\n"
              "  Иванов Пётр, variant 1: not handed in (the folder ivanov is named in row 2 already)\n"
              "same models: Иванов Иван, Петров Пётр (all 3 lines match)\n"
              "same models: Орлов, stranger (all 2 lines match)\n"_s);
    const QString gradebook = QString::fromUtf8(ReadBytes(csv));
    EXPECT_TRUE(gradebook.contains(u"\r\nИванов Иван,1,passed,3 of 3,"_s)) << gradebook.toStdString();
    // The count is out of the two edges of petrov's own variant, not the three of variant 1.
    EXPECT_TRUE(gradebook.contains(u"\r\nПетров Пётр,2,\"not passed: missing 2 lines, 3 extra\",0 of 2,"_s));
    // A student without a folder still gets a row, with the folder's name as the roster gives it.
    EXPECT_TRUE(gradebook.contains(u"\r\nКозлов,2,not handed in (no folder kozlov),,,kozlov,,no folder kozlov,"_s));
}

// A command line that must be refused. The error is a part of the message on standard error, not
// the whole of it.
struct BadCourse {
    const char* what;
    QStringList arguments;
    std::string error;
};

// Shows the row by its short name in GoogleTest's messages.
void PrintTo(const BadCourse& bad, std::ostream* out)
{
    *out << bad.what;
}

class BadCourseTest : public CourseTest, public ::testing::WithParamInterface<BadCourse> {};

// Bad usage has status 2, apart from the 1 for problems in models, and leaves standard output
// empty. The model itself is good, so only the options or the files they name can be the cause.
TEST_P(BadCourseTest, IsBadUsage)
{
    Write(u"variants/1.txt"_s, kVariant1);
    // A reference with three numbers of seven. A student's file like this gets a verdict, but a
    // broken reference refuses the whole run.
    Write(u"broken/1.txt"_s, " 0 1 2\r\n");
    Write(u"roster.csv"_s, "папка,студент,вариант\nivanov,Иванов,1\n");
    // Has a header but no column for the variant, which matters only together with --variants.
    Write(u"names.csv"_s, "папка,студент\nivanov,Иванов\n");
    // Starts with a student at once, so its first row names none of the known columns.
    Write(u"headless.csv"_s, "ivanov,Иванов,1\n");
    const QString model = Write(u"class/ivanov/cube.txt"_s, kVariant1);
    QStringList arguments;
    // The table is built before the temporary folder exists, so its file names are relative and
    // become full paths here. An argument with a dot, or one of the three folder names, is taken
    // for a path; options such as --roster pass unchanged. A new folder name in the table must be
    // added to this condition.
    for (const QString& argument : GetParam().arguments)
        arguments << (argument.contains(u'.') || argument == u"variants" || argument == u"broken"
                              || argument == u"empty"
                          ? Path(argument)
                          : argument);
    // Exists but holds no file, so the complaint is about its content and not about a missing
    // folder.
    Folder(u"empty"_s);

    const RenderRun run = RenderRun::Of(arguments + QStringList{model});

    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(GetParam().error), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCourseTest,
    ::testing::Values(
        BadCourse{"reference and variants",
                  {u"--reference"_s, u"variants/1.txt"_s, u"--variants"_s, u"variants"_s},
                  "--reference and --variants exclude each other"},
        BadCourse{"variants without a roster", {u"--variants"_s, u"variants"_s}, "--variants needs --roster"},
        BadCourse{"a roster without variants",
                  {u"--variants"_s, u"variants"_s, u"--roster"_s, u"names.csv"_s},
                  "has no column \"вариант\""},
        BadCourse{"a roster without a header", {u"--roster"_s, u"headless.csv"_s}, "names no columns"},
        BadCourse{"a roster that is not there", {u"--roster"_s, u"missing.csv"_s}, "(no such file)"},
        BadCourse{"a broken variant",
                  {u"--variants"_s, u"broken"_s, u"--roster"_s, u"roster.csv"_s},
                  "does not read cleanly"},
        BadCourse{
            "no variants", {u"--variants"_s, u"empty"_s, u"--roster"_s, u"roster.csv"_s}, "holds no model files"}),
    [](const ::testing::TestParamInfo<BadCourse>& param) {
        // Turns the description into a valid GoogleTest name, with an underscore for every
        // character that is not a letter or digit.
        std::string name = param.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Copies are a remark, in standard output and the report's summary: the
// same text once white space and the numbers N are set aside, the same
// file, the same wrong lines or the same error at the same text. Correct
// models typed on their own are not copies.
TEST_F(CourseTest, CopiesAreListedAsGroups)
{
    const QString reference = Write(u"teacher.txt"_s, kVariant1);
    // An extra line and an error in line 5.
    const QByteArray wrong = kVariant1 + " 3 60 60 60 70 70 70\r\n 4 1 2 x\r\n";
    // The path is kept because two more students get links to this very file.
    const QString ivanov = Write(u"class/ivanov/cube.txt"_s, wrong);
    // The same five lines with other numbers N, a tab, no leading spaces and bare line feeds:
    // different bytes, but the same text once these are set aside.
    Write(u"class/petrov/model.txt"_s, "10 10 10 10 50 10 10\n11\t10 10 10 10 50 10\n12 10 10 10 10 10 50\n"
                                       "13 60 60 60 70 70 70\n14 1 2 x\n");
    Folder(u"class/orlov"_s);
    // The system call takes bytes, so both names are encoded as Qt encodes file names. ASSERT
    // stops the test if the link cannot be made, since the groups expected below depend on it.
    ASSERT_EQ(symlink(QFile::encodeName(ivanov).constData(), QFile::encodeName(Path(u"class/orlov/cube.txt"_s))), 0);
    Folder(u"class/sokolov"_s);
    // A hard link is a second name for the same file, with no target to follow, so only the file's
    // identity shows that it is the same one.
    ASSERT_EQ(link(QFile::encodeName(ivanov).constData(), QFile::encodeName(Path(u"class/sokolov/cube.txt"_s))), 0);
    // The same wrong line, the rest typed otherwise.
    Write(u"class/volkov/cube.txt"_s, " 0 10 50 10 10 10 10\r\n 1 99 99 99 98 98 98\r\n");
    // Its first line is volkov's wrong segment with the ends swapped. The other line is a correct
    // edge that volkov does not have, so the wrong line is all they share.
    Write(u"class/popov/cube.txt"_s, "5 98 98 98 99 99 99\r\n6 10 10 10 50 10 10\r\n");
    // Correct, each in an order of its own.
    Write(u"class/smirnov/cube.txt"_s, kVariant1);
    // The same three edges as smirnov's with the ends swapped and in another order. Both models
    // are correct, so sharing every segment does not make them a group.
    Write(u"class/lebedev/cube.txt"_s, " 0 10 10 50 10 10 10\r\n 1 10 10 10 50 10 10\r\n 2 10 50 10 10 10 10\r\n");
    const QString out = Path(u"out"_s);

    const RenderRun run = RenderRun::Of({u"--reference"_s, reference, u"--html"_s, u"-o"_s, out, Path(u"class"_s)});

    // ivanov, orlov and sokolov are listed twice: once as one file, and once with petrov, whose
    // text matches theirs. smirnov and lebedev must not appear.
    EXPECT_EQ(Copies(run.out),
              u"same models: ivanov, orlov, sokolov (the same file)\n"
              "same models: ivanov, orlov, petrov, sokolov (all 4 lines and the error in line 5 match)\n"
              "same models: popov, volkov (the same 1 wrong line)\n"_s)
        << run.out;
    const QString html = QString::fromUtf8(ReadBytes(out + u"/index.html"_s));
    EXPECT_TRUE(html.contains(u"<li>same models: popov, volkov (the same 1 wrong line)</li>"_s)) << html.toStdString();
}

// A problem's place is the same in every output, and an empty model's
// problem is in each of them.
TEST_F(CourseTest, EveryOutputGivesTheSameFacts)
{
    const QString bad = Write(u"bad.txt"_s, " 0 1 2 3 4 5 6\r\n\r\n 1 2 3 4\t5x 6 7\r\n");
    const QString empty = Write(u"empty.txt"_s, " \r\n");
    const QString out = Path(u"out"_s);
    const QString csv = Path(u"grades.csv"_s);

    const RenderRun run = RenderRun::Of({u"--html"_s, u"--csv"_s, csv, u"-o"_s, out, bad, empty});

    const QString badNumbers = u"Проблема с вводом строк из 7 чисел типа Integer из исходного файла."_s;
    // One line was read before the error, and the empty model is reported without a place because
    // there is no text to point at.
    EXPECT_EQ(QString::fromStdString(run.FileLines()), bad + u": 1 line; problem: "_s + badNumbers
                                                           + u" (line 3, column 10)\n"_s + empty
                                                           + u": 0 lines; problem: empty model\n"_s);
    const QString gradebook = QString::fromUtf8(ReadBytes(csv));
    // Line, column and the text found there have a cell each; for the empty model these cells stay
    // empty.
    EXPECT_TRUE(gradebook.contains(u","_s + badNumbers + u",3,10,5x,"_s)) << gradebook.toStdString();
    EXPECT_TRUE(gradebook.contains(u",0,empty model,,,,,,,\r\n"_s)) << gradebook.toStdString();
    const QString html = QString::fromUtf8(ReadBytes(out + u"/index.html"_s));
    EXPECT_TRUE(html.contains(u"<div class=\"place\">line 3, column 10: <q>5x</q></div>"_s));
    EXPECT_TRUE(html.contains(u"<div class=\"problem-text\">empty model</div>"_s));
    EXPECT_TRUE(html.contains(u"<li id=\"total-warnings\" class=\"\"><data value=\"0\">"_s)) << "no warning for it";
}

// Under a Russian locale the verdicts, the copies and the printed page's
// caption and legend are Russian; the page says whose it is.
TEST_F(CourseTest, TheCourseInRussianWithPagesThatSayWhoseTheyAre)
{
    Write(u"variants/1.txt"_s, kVariant1);
    Write(u"class/ivanov/cube.txt"_s, kVariant1);
    // One edge matches, two are missing and one is extra, which gives the verdict and the legend
    // below three counts to show.
    Write(u"class/petrov/cube.txt"_s, " 0 10 10 10 50 10 10\r\n 1 60 60 60 70 70 70\r\n");
    Write(u"class/sidorov/cube.docx"_s, "docx");
    const QString roster = Write(u"roster.csv"_s, "папка,студент,вариант\nivanov,Иванов,1\npetrov,Петров,1\n"
                                                  "sidorov,Сидоров,1\n");
    const QString out = Path(u"out"_s);

    // ProgramRun is used here because it takes the environment for the run, and LANG selects the
    // language.
    const ProgramRun run = ProgramRun::Of(
        {u"--variants"_s, Path(u"variants"_s), u"--roster"_s, roster, u"--pdf"_s, u"-o"_s, out, Path(u"class"_s)},
        {{"LANG", "ru_RU.UTF-8"}});

    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    // The words must agree with their numbers in Russian: "2 линий" after "не хватает", but "1
    // лишняя" for a single extra line.
    EXPECT_EQ(Verdicts(run.out.toStdString()), u"Итоги:\n"
                                               "  Иванов, вариант 1: зачтено\n"
                                               "  Петров, вариант 1: не зачтено: не хватает 2 линий, 1 лишняя\n"
                                               "  Сидоров, вариант 1: не сдано (только cube.docx)\n"_s);
    // The page lies in a folder named after the student's folder, while its caption uses the name
    // and the variant from the roster.
    const QString page = PdfTools::Text(out + u"/petrov/cube-orto.pdf"_s);
    EXPECT_TRUE(page.contains(u"Петров · вариант 1 · cube.txt — Ортогональные проекции"_s)) << page.toStdString();
    // These are the counts of Петров's verdict, with the matched line added.
    for (const QString& legend : {u"совпало 1"_s, u"недостаёт 2"_s, u"лишних 1"_s})
        EXPECT_TRUE(page.contains(legend)) << page.toStdString();
}

// Two equal models and no reference: copies are found without anything to judge the models by.
TEST_F(CourseTest, CopiesInRussian)
{
    Write(u"class/ivanov/cube.txt"_s, kVariant1);
    Write(u"class/petrov/cube.txt"_s, kVariant1);

    const ProgramRun run = ProgramRun::Of({u"-o"_s, Path(u"out"_s), Path(u"class"_s)}, {{"LANG", "ru_RU.UTF-8"}});

    // The line about copies is the last of the output, after the verdicts.
    EXPECT_TRUE(QString::fromUtf8(run.out).endsWith(u"\nодинаковые модели: ivanov, petrov (совпадают все 3 линии)\n"_s))
        << run.out.toStdString();
}

// A folder named on Windows (Windows-1251 bytes, not UTF-8) is the
// roster's folder as it shows.
TEST_F(CourseTest, TheRosterFindsAFolderNamedOnWindows)
{
    Write(u"variants/1.txt"_s, kVariant1);
    Folder(u"class"_s);
    // The bytes are appended to the encoded path directly. Built as a QString, the name would be
    // encoded anew and would no longer be the one Windows gave it.
    const QByteArray folder = QFile::encodeName(Path(u"class"_s)) + "/\xcf\xe5\xf2\xf0\xee\xe2";
    // mkdir takes the raw bytes of the name, which QDir could not pass on.
    ASSERT_EQ(mkdir(folder.constData(), 0755), 0);
    // Qt's removal of the temporary folder cannot name it.
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray*)> removed(&folder, [](const QByteArray* path) {
        // The pointer serves only to run this at the end of the test, also after a failed
        // assertion, and it deletes nothing, since folder is a local variable. The file has to go
        // first because rmdir removes only empty folders.
        unlink((*path + "/cube.txt").constData());
        rmdir(path->constData());
    });
    // Goes past Write, which takes a QString and so cannot express this name.
    WriteBytesToLocalName(folder + "/cube.txt", kVariant1);
    // The folder is written here in UTF-8, so it matches only if the name on disk is read as
    // Windows-1251.
    const QString roster = Write(u"roster.csv"_s, "папка,студент,вариант\nПетров,Петров П.,1\n");

    const RenderRun run = RenderRun::Of(
        {u"--variants"_s, Path(u"variants"_s), u"--roster"_s, roster, u"-o"_s, Path(u"out"_s), Path(u"class"_s)});

    EXPECT_EQ(run.status, 0) << run.err;
    // The roster's name and variant in the verdict show that the folder was found.
    EXPECT_EQ(Verdicts(run.out), u"Verdicts:\n  Петров П., variant 1: passed\n"_s);
}

// A roster that names a student's folder without its group finds it when
// only one group has it, and says so when two have.
TEST_F(CourseTest, ARosterFolderWithoutItsGroupIsFoundWhenOnlyOneGroupHasIt)
{
    const QString reference = Write(u"teacher.txt"_s, kVariant1);
    Write(u"class/group1/ivanov/cube.txt"_s, kVariant1);
    // The extra segments of the two petrov models differ, so they are not reported as copies.
    Write(u"class/group1/petrov/cube.txt"_s, kVariant1 + " 3 1 1 1 2 2 2\r\n");
    Write(u"class/group2/petrov/cube.txt"_s, kVariant1 + " 3 1 1 1 3 3 3\r\n");
    const QString roster = Write(u"roster.csv"_s, "папка,студент\nivanov,Иванов\npetrov,Петров\n");

    const RenderRun run =
        RenderRun::Of({u"--reference"_s, reference, u"--roster"_s, roster, u"-o"_s, Path(u"out"_s), Path(u"class"_s)});

    // The message lists both candidates, so that the roster can be given the group as well. Row 3
    // counts the header as row 1.
    EXPECT_EQ(run.err, "wireframe-render: roster row 3 (Петров): petrov is more than one folder: group1/petrov, "
                       "group2/petrov.\n");
    // Neither petrov folder is given to Петров. Both keep their folder names and are still judged,
    // as there is one reference for everyone, and the roster row becomes a student who handed in
    // nothing.
    EXPECT_EQ(Verdicts(run.out), u"Verdicts:\n"
                                 "  Иванов: passed\n"
                                 "  group1/petrov: not passed: 1 extra\n"
                                 "  group2/petrov: not passed: 1 extra\n"
                                 "  Петров: not handed in (petrov is more than one folder: group1/petrov, "
                                 "group2/petrov)\n"_s);
}

// A student with several model files has a row for each and passes when one
// of them passes.
TEST_F(CourseTest, AStudentPassesWhenOneOfTheirModelsPasses)
{
    const QString reference = Write(u"teacher.txt"_s, kVariant1);
    // One edge of three, which would not pass alone; final.txt beside it makes the student pass.
    Write(u"class/ivanov/draft.txt"_s, " 0 10 10 10 50 10 10\r\n");
    Write(u"class/ivanov/final.txt"_s, kVariant1);
    Write(u"class/petrov/a.txt"_s, "\r\n");
    // All three edges are right, but the unreadable fourth line still fails the model, so petrov
    // has no file that passes.
    Write(u"class/petrov/b.txt"_s, kVariant1 + " 3 1 1 x\r\n");

    const RenderRun run = RenderRun::Of({u"--reference"_s, reference, u"-o"_s, Path(u"out"_s), Path(u"class"_s)});

    // petrov does not pass, which is enough for status 1.
    EXPECT_EQ(run.status, 1);
    // A pass names the file that earned it. Without one, the verdicts of all the files are joined
    // by semicolons, each after its file name, because a verdict such as a.txt's can contain a
    // semicolon itself.
    EXPECT_EQ(Verdicts(run.out), u"Verdicts:\n"
                                 "  ivanov: passed with final.txt\n"
                                 "  petrov: a.txt: not passed: empty model; missing 3 lines; "
                                 "b.txt: not passed: error in line 4\n"_s);
}

} // namespace
