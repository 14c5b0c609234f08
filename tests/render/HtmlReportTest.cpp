// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "QStringPrinter.h"
#include "RenderRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Runs the program with --html and checks the report it writes, mostly through Report, which turns
// the page back into totals, rows, cells and addresses. Report::Read makes one pass over the page
// as XML, so markup that is not well formed shows up as an error instead of a half-read table.
// Texts then reduces a row to plain strings, which the tests compare cell by cell. The tests also
// look at the output folder and at the pixels of the small picture, since a link is only good if
// its file is there.
struct Cell {
    QString text;
    QString sort;
};

struct Row {
    // The class of the table row: clean or problem in these tests.
    QString kind;
    QList<Cell> cells;
    // The links in page order. The small picture's link comes first, so the orthogonal picture
    // normally appears twice.
    QStringList links;
    // The small picture the script puts in.
    QString thumbnail;
};

// What a reader of the report sees: the totals, and the table's rows with
// their cells' text and the pictures they link to. The report is XHTML, so
// an XML reader takes it apart; every address in it must be relative.
struct Report {
    // Keyed by the id of the list item, such as total-files.
    QMap<QString, int> totals;
    QList<Row> rows;
    // Collected from the whole page, not only from the table.
    QStringList addresses;
    // Empty when the file was opened and was well formed to its end; tests check it before they
    // rely on the rest.
    QString error;

    static Report Read(const QString& path)
    {
        QFile file(path);
        Report report;
        if (!file.open(QIODevice::ReadOnly)) {
            report.error = u"cannot read"_s;
            return report;
        }
        QXmlStreamReader xml(&file);
        // row and cell point into lists that grow, and growing may move their elements. That is
        // sound because each is set anew at every append and cleared at its end tag, before the
        // next element is added.
        Row* row = nullptr;
        Cell* cell = nullptr;
        // The id of the total whose list item is open; it tells which total a data element belongs
        // to.
        QString total;
        // atEnd is also true after an error, so a malformed page ends the loop and the error is
        // picked up below.
        while (!xml.atEnd()) {
            xml.readNext();
            const QStringView name = xml.name();
            if (xml.isStartElement()) {
                const QXmlStreamAttributes attributes = xml.attributes();
                for (const QString& attribute : {u"href"_s, u"src"_s, u"data-src"_s})
                    if (attributes.hasAttribute(attribute))
                        report.addresses << attributes.value(attribute).toString();
                // Only rows with data-order are taken. For any other row, the heading for one, row
                // stays null, and its cells and links are passed over.
                if (name == u"li" && attributes.value(u"id"_s).startsWith(u"total-"))
                    total = attributes.value(u"id"_s).toString();
                else if (name == u"data" && !total.isEmpty())
                    report.totals[total] = attributes.value(u"value"_s).toInt();
                else if (name == u"tr" && attributes.hasAttribute(u"data-order"_s))
                    row = &report.rows.emplace_back(Row{attributes.value(u"class"_s).toString(), {}, {}, {}});
                else if (name == u"td" && row)
                    cell = &row->cells.emplace_back(Cell{{}, attributes.value(u"data-sort"_s).toString()});
                else if (name == u"a" && row)
                    row->links << attributes.value(u"href"_s).toString();
                if (name == u"a" && row && attributes.hasAttribute(u"data-src"_s))
                    row->thumbnail = attributes.value(u"data-src"_s).toString();
                else if ((name == u"li" || name == u"div") && cell && !cell->text.isEmpty())
                    cell->text += u" | "_s;
            } else if (xml.isCharacters() && cell) {
                // A cell's text can come in several pieces, around the links inside it, so it is
                // added up.
                cell->text += xml.text();
            } else if (xml.isEndElement()) {
                if (name == u"td")
                    cell = nullptr;
                else if (name == u"tr")
                    row = nullptr;
                else if (name == u"li")
                    total.clear();
            }
        }
        if (xml.hasError())
            report.error = xml.errorString();
        return report;
    }
};

QStringList Texts(const Row& row)
{
    // simplified() folds the line breaks and indents of the markup into single spaces, so the
    // tests do not depend on the page's layout.
    QStringList texts;
    for (const Cell& cell : row.cells)
        texts << cell.text.simplified();
    return texts;
}

class HtmlReportTest : public ModelFolder {
protected:
    void SetUp() override
    {
        // The second name holds an apostrophe, an ampersand and angle brackets, which must survive
        // escaping in the page's text and in its addresses.
        for (const QString& folder : {u"ivanov"_s, u"o'neil & <co>"_s, u"petrov"_s, u"zhukov"_s})
            ASSERT_TRUE(QDir().mkpath(Path(u"group/"_s + folder)));
        // Kept outside the group's folder, so that searching the group does not take it for a
        // submission.
        reference = Write(u"teacher.txt"_s, " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0\r\n");
        Write(u"group/ivanov/cube.txt"_s, " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0\r\n");
        Write(u"group/o'neil & <co>/\"quoted\".txt"_s, " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n"
                                                       " 2  1  2  3  4  5  6\r\n 3  0 10  0 40 10  0\r\n");
        Write(u"group/petrov/cube.txt"_s, " 0 40 10  0  0 10  0\r\n 1  0 10 1.5 20 40  0\r\n");
        Write(u"group/zhukov/empty.txt"_s, "");
    }

    QString reference;
};

TEST_F(HtmlReportTest, TotalsFirstThenARowPerFileWithItsViewsProblemCountsAndWarnings)
{
    const RenderRun run =
        RenderRun::Of({u"--html"_s, u"--reference"_s, reference, u"-o"_s, Path(u"out"_s), Path(u"group"_s)});
    ASSERT_EQ(run.status, 1) << run.err;

    // The totals are sums over the four rows in the order ivanov, o'neil, petrov, zhukov: matched
    // 3 + 2 + 1 + 0 = 6, missing 0 + 1 + 2 + 3 = 6, extra 0 + 1 + 0 + 0 = 1.
    const Report report = Report::Read(Path(u"out/index.html"_s));

    ASSERT_EQ(report.error, QString());
    // Only ivanov matches the reference: a model with a line missing or
    // extra is a problem, and an empty model is no warning besides.
    EXPECT_EQ(report.totals, (QMap<QString, int>{{u"total-files"_s, 4},
                                                 {u"total-clean"_s, 1},
                                                 {u"total-problems"_s, 3},
                                                 {u"total-matched"_s, 6},
                                                 {u"total-missing"_s, 6},
                                                 {u"total-extra"_s, 1},
                                                 {u"total-warnings"_s, 1},
                                                 {u"total-passed"_s, 1},
                                                 {u"total-not-handed-in"_s, 0}}));
    // Fatal, because the rows are indexed below.
    ASSERT_EQ(report.rows.size(), 4);
    const QString badNumbers = u"Проблема с вводом строк из 7 чисел типа Integer из исходного файла."_s;
    // The texts of the three picture links, as they read in one cell.
    const QString views = u"orthogonal · isometric · dimetric"_s;
    EXPECT_EQ(Texts(report.rows[0]), (QStringList{u"ivanov"_s, u""_s, u"passed"_s, u"3 of 3"_s, u"ivanov"_s,
                                                  u"cube.txt"_s, views, u"3"_s, u""_s, u"3"_s, u"0"_s, u"0"_s, u""_s}));
    EXPECT_EQ(Texts(report.rows[1]),
              (QStringList{u"o'neil & <co>"_s, u""_s, u"not passed: missing 1 line, 1 extra"_s, u"2 of 3"_s,
                           u"o'neil & <co>"_s, u"\"quoted\".txt"_s, views, u"4"_s, u""_s, u"2"_s, u"1"_s, u"1"_s,
                           u"4:2 the same segment as in line 1, column 2"_s}));
    EXPECT_EQ(Texts(report.rows[2]),
              (QStringList{u"petrov"_s, u""_s, u"not passed: error in line 2; missing 2 lines"_s, u"1 of 3"_s,
                           u"petrov"_s, u"cube.txt"_s, views, u"1"_s, badNumbers + u" | line 2, column 10: 1.5"_s,
                           u"1"_s, u"2"_s, u"0"_s, u""_s}));
    EXPECT_EQ(Texts(report.rows[3]),
              (QStringList{u"zhukov"_s, u""_s, u"not passed: empty model; missing 3 lines"_s, u"0 of 3"_s, u"zhukov"_s,
                           u"empty.txt"_s, views, u"0"_s, u"empty model"_s, u"0"_s, u"3"_s, u"0"_s, u""_s}));
    EXPECT_EQ((QStringList{report.rows[0].kind, report.rows[1].kind, report.rows[2].kind, report.rows[3].kind}),
              (QStringList{u"clean"_s, u"problem"_s, u"problem"_s, u"problem"_s}));
    // The small picture opens the orthogonal one.
    EXPECT_EQ(report.rows[1].links, (QStringList{u"o%27neil%20%26%20%3Cco%3E/%22quoted%22-orto.png"_s,
                                                 u"o%27neil%20%26%20%3Cco%3E/%22quoted%22-orto.png"_s,
                                                 u"o%27neil%20%26%20%3Cco%3E/%22quoted%22-iso.png"_s,
                                                 u"o%27neil%20%26%20%3Cco%3E/%22quoted%22-dim.png"_s}));
    EXPECT_EQ(report.rows[1].thumbnail, u"o%27neil%20%26%20%3Cco%3E/%22quoted%22-thumb.png"_s);
    // Everything it shows is beside it.
    ASSERT_EQ(report.addresses.size(), 4 * 5);
    // Each of the four rows has four links and one small picture, which makes the 20 addresses.
    // They are percent-encoded, so they are decoded before the file is looked up.
    for (const QString& address : report.addresses) {
        const QString file = QUrl::fromPercentEncoding(address.toUtf8());
        EXPECT_TRUE(QUrl(address).isRelative()) << address.toStdString();
        EXPECT_TRUE(QFile::exists(Path(u"out/"_s + file))) << address.toStdString();
    }
}

// A no-break space looks like a space in the editor: the quoted text shows
// it and says what it is, in the report and in the gradebook.
TEST_F(HtmlReportTest, InvisibleCharactersInTheQuotedTextAreNamed)
{
    // The literal is split because the digits 10 would otherwise be read as part of the hex
    // escape. The no-break space does not part numbers: 0 and 10 count as one wrong number
    // starting at column 4, which leaves 6 in the line.
    const QString file = Write(u"student.txt"_s, " 0 40 10  0  0 10  0\r\n 1 0\xC2\xA0"
                                                 "10 0 20 40 0\r\n");

    const RenderRun run =
        RenderRun::Of({u"--html"_s, u"--csv"_s, Path(u"grades.csv"_s), u"-o"_s, Path(u"out"_s), file});

    EXPECT_EQ(run.status, 1) << run.err;
    const Report report = Report::Read(Path(u"out/index.html"_s));
    ASSERT_EQ(report.rows.size(), 1);
    const QString badNumbers = u"Проблема с вводом строк из 7 чисел типа Integer из исходного файла."_s;
    // There is no reference here, so the comparison cells show a dash; in the gradebook the same
    // cells are empty.
    EXPECT_EQ(Texts(report.rows[0]),
              (QStringList{file, u""_s, u"not passed: error in line 2"_s, u"—"_s, QFileInfo(file).path(),
                           u"student.txt"_s, u"orthogonal · isometric · dimetric"_s, u"1"_s,
                           badNumbers + u" | line 2, column 4: 0⍽10 (no-break space)"_s, u"—"_s, u"—"_s, u"—"_s,
                           u"2:2 6 numbers instead of 7 (no-break space)"_s}));
    EXPECT_TRUE(QString::fromUtf8(ReadBytes(Path(u"grades.csv"_s)))
                    .contains(u",1,"_s + badNumbers
                              + u",2,4,0⍽10 (no-break space),,,,2:2: 6 numbers instead of 7 (no-break space)\r\n"_s));
}

TEST_F(HtmlReportTest, TheThreeViewsAreWrittenWhateverTheViewAndTheSheetBeside)
{
    const RenderRun run =
        RenderRun::Of({u"--html"_s, u"--view"_s, u"all"_s, u"-o"_s, Path(u"out"_s), Path(u"group/ivanov"_s)});

    EXPECT_EQ(run.status, 0) << run.err;
    // Both the three single views and the sheet asked for by --view are there. entryList sorts by
    // name, which gives the order of this list.
    EXPECT_EQ(QDir(Path(u"out"_s)).entryList(QDir::Files),
              (QStringList{u"cube-all.png"_s, u"cube-dim.png"_s, u"cube-iso.png"_s, u"cube-orto.png"_s,
                           u"cube-thumb.png"_s, u"index.html"_s}));
}

// Ctrl+Z, NUL and ^A have no place in XML: a browser that reads the report
// as XHTML refuses all of it for one such character in a name or a text.
TEST_F(HtmlReportTest, ControlCharactersAreShownAndTheReportStaysWellFormed)
{
    // The literal is split for the same reason as with the no-break space. The _ba suffix passes
    // the length on, so the NUL in the text does not cut the model short.
    const QString file = Write(u"a\u0001b\u001A.txt"_s, " 0 40 10  0  0 10  0\r\n 1 0\x1A"
                                                        "10\x01 0 20\x00 40 0\r\n"_ba);

    const RenderRun run = RenderRun::Of({u"--html"_s, u"-o"_s, Path(u"out"_s), file});

    EXPECT_EQ(run.status, 1) << run.err;
    const Report report = Report::Read(Path(u"out/index.html"_s));
    // The main check: an XML reader reports an error for a raw control character anywhere in the
    // page.
    ASSERT_EQ(report.error, QString());
    ASSERT_EQ(report.rows.size(), 1);
    // Cell 5 is the file's name and cell 8 the problem. value() gives an empty string for a cell
    // that is not there, so a short row fails the check instead of stopping the run.
    EXPECT_EQ(Texts(report.rows[0]).value(5), u"a⟨^A⟩b⟨^Z⟩.txt"_s);
    EXPECT_TRUE(Texts(report.rows[0]).value(8).contains(u"0⟨^Z⟩10⟨^A⟩"_s))
        << Texts(report.rows[0]).value(8).toStdString();
}

// The small picture is the model's own part of the orthogonal drawing, large
// enough to judge it, however small the model; a click opens the whole.
TEST_F(HtmlReportTest, TheSmallPictureIsTheModelCroppedToItsExtent)
{
    // A single segment, no more than 8 units long on any axis, so it would be a speck in the whole
    // drawing.
    const QString file = Write(u"small.txt"_s, " 0  0  0  0  8  6  4\r\n");

    const RenderRun run = RenderRun::Of({u"--html"_s, u"-o"_s, Path(u"out"_s), file});

    ASSERT_EQ(run.status, 0) << run.err;
    const Report report = Report::Read(Path(u"out/index.html"_s));
    ASSERT_EQ(report.rows.size(), 1);
    EXPECT_EQ(report.rows[0].thumbnail, u"small-thumb.png"_s);
    EXPECT_EQ(report.rows[0].links.value(0), u"small-orto.png"_s);
    const QImage thumbnail(Path(u"out/small-thumb.png"_s));
    ASSERT_FALSE(thumbnail.isNull());
    const int longer = std::max(thumbnail.width(), thumbnail.height());
    EXPECT_GE(longer, 160);
    EXPECT_LE(longer, 200);
    // The red lines reach across most of it: the picture is not the whole
    // drawing area made small.
    QRect red;
    // Grows a box around the red pixels, starting from a null rectangle, which leaves the first
    // pixel's box unchanged when joined with it. Red at (10, 20) and (50, 40) gives a box 41 wide
    // and 21 high. Only pure red counts, so blended edge pixels are left out.
    for (int y = 0; y < thumbnail.height(); ++y)
        for (int x = 0; x < thumbnail.width(); ++x)
            if (thumbnail.pixelColor(x, y) == Qt::red)
                red |= QRect(x, y, 1, 1);
    // At 160 pixels on the longer side, the red has to span at least 80 in one direction.
    EXPECT_GE(std::max(red.width(), red.height()), longer / 2) << red.width() << "x" << red.height();
}

// A picture that cannot be written is not shown, nor one of an earlier run
// left under its name; the row says why.
TEST_F(HtmlReportTest, APictureThatCannotBeWrittenIsNotShown)
{
    // A folder under the picture's name makes the write fail whatever the user's rights, and the
    // file inside keeps it from being removed as an empty folder.
    for (const QString& picture : {u"out/cube-iso.png"_s, u"out/cube-thumb.png"_s}) {
        ASSERT_TRUE(QDir().mkpath(Path(picture)));
        Write(picture + u"/in-the-way"_s, "");
    }
    // An ordinary file, which the run can replace, so this picture's link stays in the row.
    Write(u"out/cube-orto.png"_s, "an earlier run's picture");
    const QString file = Write(u"cube.txt"_s, " 0 40 10  0  0 10  0\r\n");

    const RenderRun run = RenderRun::Of({u"--html"_s, u"-o"_s, Path(u"out"_s), file});

    // The model itself is clean; the pictures that could not be written are enough for status 1.
    EXPECT_EQ(run.status, 1) << run.err;
    const Report report = Report::Read(Path(u"out/index.html"_s));
    ASSERT_EQ(report.rows.size(), 1);
    EXPECT_EQ(report.rows[0].thumbnail, QString());
    // The orthogonal picture is linked once, not twice, because the small picture that would open
    // it is left out as well.
    EXPECT_EQ(report.rows[0].links, (QStringList{u"cube-orto.png"_s, u"cube-dim.png"_s}));
    const QStringList texts = Texts(report.rows[0]);
    // The views cell says that a picture is not there, and the problem cell names each file that
    // could not be written.
    EXPECT_TRUE(texts.value(6).contains(u"picture not written"_s)) << texts.value(6).toStdString();
    EXPECT_TRUE(texts.value(8).contains(u"cannot write "_s + Path(u"out/cube-iso.png"_s)))
        << texts.value(8).toStdString();
    EXPECT_TRUE(texts.value(8).contains(u"cannot write "_s + Path(u"out/cube-thumb.png"_s)))
        << texts.value(8).toStdString();
}

} // namespace
