// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

using Rows = QList<QStringList>;

// RFC 4180 read strictly: a record ends with CR LF outside quotes, a field
// in quotes holds anything with its quotes doubled, and a quote anywhere
// else is an error (an empty list).
Rows ParseCsv(const QString& text, QChar delimiter = u',')
{
    Rows rows;
    QStringList row;
    QString field;
    // quoted holds between the two quotes of a field; wasQuoted stays set from the opening quote
    // to the next delimiter or record end, so that text after the closing quote can be told from a
    // plain field.
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, delimiters and line ends are plain text. A doubled quote gives one
            // quote and skips its twin: "a""b" is read as a"b, and only the last quote closes the
            // field.
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == u'"') {
            // A quote may only open a field, so ab"c is refused.
            if (!field.isEmpty() || wasQuoted)
                return {};
            quoted = wasQuoted = true;
        } else if (c == delimiter) {
            row << field;
            field.clear();
            wasQuoted = false;
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << field;
            rows << row;
            row.clear();
            field.clear();
            wasQuoted = false;
            // Steps over the LF of the pair, which would otherwise be refused as a bare one on the
            // next turn.
            ++i;
        } else if (c == u'\r' || c == u'\n' || wasQuoted) {
            // A lone CR or LF outside quotes, or anything but a delimiter or CR LF after a closing
            // quote.
            return {};
        } else {
            field += c;
        }
    }
    // Text that stops inside quotes or partway through a record is an error too. Empty text also
    // gives an empty list, so callers compare the rows or their number and do not take an empty
    // result for success.
    if (quoted || !row.isEmpty() || !field.isEmpty())
        return {};
    return rows;
}

class GradebookTest : public ModelFolder {};

TEST_F(GradebookTest, ARowPerFileWithAByteOrderMarkAndFieldsQuotedAsRfc4180Has)
{
    // The comma in the folder's name, the quotes in one file's name and the line break in
    // another's each force a field into quotes.
    ASSERT_TRUE(QDir().mkpath(Path(u"group/anna, 2"_s)));
    ASSERT_TRUE(QDir().mkpath(Path(u"group/boris"_s)));
    const QString reference = Write(u"teacher.txt"_s, " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n");
    // The second line is the first with its ends swapped. It is still counted among the lines, but
    // as a warning, not as an extra line: 1 matched, 1 missing, 0 extra.
    const QString anna = Write(u"group/anna, 2/say \"hi\".txt"_s, " 0 40 10  0  0 10  0\r\n 1 40 10  0  0 10  0\r\n");
    const QString boris = Write(u"group/boris/cube.txt"_s, " 0 40 10  0  0 10  0\r\n 1  0 10 \"x 20 40  0\r\n");
    // It lies directly in the group, with no student's folder around it, so the student column
    // falls back to the whole path and the folder column stays empty.
    const QString vera = Write(u"group/two\nlines.txt"_s, "");
    const QString csv = Path(u"grades.csv"_s);

    const RenderRun run =
        RenderRun::Of({u"--reference"_s, reference, u"--csv"_s, csv, u"-o"_s, Path(u"out"_s), Path(u"group"_s)});

    EXPECT_EQ(run.status, 1) << run.err;
    const QByteArray bytes = ReadBytes(csv);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "a byte order mark";
    EXPECT_TRUE(bytes.contains(R"(/anna, 2/say ""hi"".txt",)")) << "quotes doubled";
    // The parser knows nothing of the byte order mark, so its three bytes are cut off; the check
    // above makes sure they are there.
    const Rows rows = ParseCsv(QString::fromUtf8(bytes.sliced(3)));
    const QString badNumbers = u"Проблема с вводом строк из 7 чисел типа Integer из исходного файла."_s;
    // The teacher's columns first; an empty model is a problem, in the
    // problem column, and no warning.
    EXPECT_EQ(rows, (Rows{
                        {u"студент"_s, u"вариант"_s, u"вердикт"_s, u"совпало из"_s, u"file"_s, u"folder"_s, u"lines"_s,
                         u"problem"_s, u"line"_s, u"column"_s, u"text"_s, u"matched"_s, u"missing"_s, u"extra"_s,
                         u"warnings"_s},
                        {u"anna, 2"_s,
                         {},
                         u"not passed: missing 1 line"_s,
                         u"1 of 2"_s,
                         anna,
                         u"anna, 2"_s,
                         u"2"_s,
                         {},
                         {},
                         {},
                         {},
                         u"1"_s,
                         u"1"_s,
                         u"0"_s,
                         u"2:2: the same segment as in line 1, column 2"_s},
                        {u"boris"_s,
                         {},
                         u"not passed: error in line 2; missing 1 line"_s,
                         u"1 of 2"_s,
                         boris,
                         u"boris"_s,
                         u"1"_s,
                         badNumbers,
                         u"2"_s,
                         u"10"_s,
                         u"\"x"_s,
                         u"1"_s,
                         u"1"_s,
                         u"0"_s,
                         {}},
                        {vera,
                         {},
                         u"not passed: empty model; missing 2 lines"_s,
                         u"0 of 2"_s,
                         vera,
                         {},
                         u"0"_s,
                         u"empty model"_s,
                         {},
                         {},
                         {},
                         u"0"_s,
                         u"2"_s,
                         u"0"_s,
                         {}},
                    }));
}

// A spreadsheet under a Russian locale splits at semicolons; a file or
// folder named like a formula must show as the text it is, and a file that
// could not be read has no line count rather than none read.
TEST_F(GradebookTest, ASemicolonApartAndCellsLikeFormulasAsText)
{
    ASSERT_TRUE(QDir().mkpath(Path(u"group/=1+2"_s)));
    // The name holds the delimiter in use here, so the field has to be quoted, though a
    // comma-separated file would not need it.
    const QString plus = Write(u"group/=1+2/+cube; 1.txt"_s, " 0 40 10  0  0 10  0\r\n");
    const QString minus = Write(u"group/=1+2/-cube.txt"_s, " 0 40 10  0  0 10  0\r\n");
    const QString at = Write(u"group/=1+2/@cube.txt"_s, " 0 40 10  0  0 10  0\r\n");
    const QString missing = Path(u"=missing.txt"_s);
    const QString csv = Path(u"grades.csv"_s);

    const RenderRun run = RenderRun::Of(
        {u"--csv"_s, csv, u"--csv-delimiter"_s, u";"_s, u"-o"_s, Path(u"out"_s), Path(u"group"_s), missing});

    EXPECT_EQ(run.status, 1) << run.err;
    const QString text = QString::fromUtf8(ReadBytes(csv).sliced(3));
    // Looked for in the raw text, because the parser takes the quotes away.
    EXPECT_TRUE(text.contains(u"\"'=1+2\""_s)) << "quoted, with the apostrophe";
    const Rows rows = ParseCsv(text, u';');
    // Fatal, because rows[0] below must exist. Five is the header and four files.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].value(4), u"file"_s);
    EXPECT_EQ(rows[0].size(), 15);
    Rows starts;
    // The file, folder and lines columns. The folder cell gets an apostrophe because it begins
    // with an equals sign; the file cell begins with the path leading to the file, so it stays as
    // it is.
    for (const QStringList& row : rows.sliced(1))
        starts << row.mid(4, 3);
    // In the locale's order, which sets the signs aside.
    EXPECT_EQ(starts, (Rows{{minus, u"'=1+2"_s, u"1"_s},
                            {at, u"'=1+2"_s, u"1"_s},
                            {plus, u"'=1+2"_s, u"1"_s},
                            {missing, QFileInfo(missing).path(), {}}}));
}

TEST_F(GradebookTest, TheDelimiterIsACommaASemicolonOrATab)
{
    const QString model = Write(u"cube.txt"_s, " 0 40 10  0  0 10  0\r\n");
    // A tab may be given as the word or as the character itself. Each header ends with a
    // delimiter, so the check covers the end of the lines cell as well.
    const struct {
        QString given;
        int status;
        QByteArray header;
    } cases[] = {
        {u","_s, 0, "студент,вариант,вердикт,совпало из,file,folder,lines,"},
        {u";"_s, 0, "студент;вариант;вердикт;совпало из;file;folder;lines;"},
        {u"tab"_s, 0, "студент\tвариант\tвердикт\tсовпало из\tfile\tfolder\tlines\t"},
        {u"\t"_s, 0, "студент\tвариант\tвердикт\tсовпало из\tfile\tfolder\tlines\t"},
        {u":"_s, 2, {}},
        {u";;"_s, 2, {}},
        {u""_s, 2, {}},
    };
    for (const auto& each : cases) {
        const QString csv = Path(u"grades.csv"_s);
        // The refused cases check that no gradebook appears, and one left by an earlier case would
        // make them fail.
        QFile::remove(csv);
        const RenderRun run =
            RenderRun::Of({u"--csv"_s, csv, u"--csv-delimiter"_s, each.given, u"-o"_s, Path(u"out"_s), model});
        EXPECT_EQ(run.status, each.status) << each.given.toStdString() << run.err;
        if (each.status == 0)
            EXPECT_TRUE(ReadBytes(csv).sliced(3).startsWith(each.header)) << each.given.toStdString();
        else
            EXPECT_FALSE(QFile::exists(csv)) << each.given.toStdString();
    }
}

} // namespace
