// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "PdfTools.h"
#include "RenderRun.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// At 254 dots per inch a millimetre is 10 pixels.
constexpr int kDotsPerInch = 254;
// An inch is 25.4 mm, and 254 / 25.4 = 10. The two constants must change together.
constexpr double kPixelsPerMm = 10.0;

bool IsRed(QRgb pixel)
{
    // The limits leave some room for smoothed edges, but a pixel half red and half white, about
    // (255, 128, 128), is not counted.
    return qRed(pixel) > 200 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

bool IsBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 100 && qGreen(pixel) < 100;
}

// The first and last pixel of the colour along a row (or a column).
std::optional<std::pair<int, int>> Extent(const QImage& page, int at, bool row, bool (*colour)(QRgb))
{
    // Stays empty when no pixel matches. Gaps do not end the extent: matches at 100 to 104 and at
    // 200 give (100, 200).
    std::optional<std::pair<int, int>> extent;
    const int length = row ? page.width() : page.height();
    for (int i = 0; i < length; ++i)
        if (colour(row ? page.pixel(i, at) : page.pixel(at, i))) {
            if (!extent)
                extent = std::pair(i, i);
            extent->second = i;
        }
    return extent;
}

// The line or column that holds the most pixels of the colour: an axis.
int Busiest(const QImage& page, bool row, bool (*colour)(QRgb))
{
    // A line's length here is the distance from its first to its last matching pixel, so a broken
    // line counts in full. Only a longer line replaces the best one, so of equal lines the first
    // wins, which for a thick axis is its top or left edge. The result is -1 when no line has two
    // matching pixels.
    int best = -1;
    int most = 0;
    const int lines = row ? page.height() : page.width();
    for (int at = 0; at < lines; ++at) {
        const auto extent = Extent(page, at, row, colour);
        const int length = extent ? extent->second - extent->first : 0;
        if (length > most) {
            most = length;
            best = at;
        }
    }
    return best;
}

class SheetsTest : public ModelFolder {
protected:
    RenderRun Sheets(const QStringList& more = {}) const
    {
        return RenderRun::Of(QStringList{u"--sheets"_s, Path(u"out"_s), u"--variants"_s, Path(u"variants"_s)} + more);
    }

    void Variant(const QString& name, const QByteArray& text) const
    {
        // mkpath also succeeds when the folder is already there, so a test can call this for each
        // variant.
        QDir().mkpath(Path(u"variants"_s));
        Write(u"variants/"_s + name, text);
    }

    // Sorted by name as text, so 10.pdf comes before 2.pdf.
    QStringList Written() const { return QDir(Path(u"out"_s)).entryList(QDir::Files, QDir::Name); }
};

TEST_F(SheetsTest, AUnitIsAMillimetreFromTheOriginInEveryView)
{
    // An edge of 40 along X at Y 30, Z 20, and one of 40 along Z at X 70,
    // Y 80: no view of one crosses the other's row or column.
    Variant(u"1.txt"_s, "1 10 30 20 50 30 20\n2 70 80 30 70 80 70\n");
    const RenderRun run = Sheets();
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const QString sheet = Path(u"out/1.pdf"_s);
    // 595 by 842 points is A4 standing upright.
    EXPECT_EQ(PdfTools::Info(sheet, u"Page size"_s), u"595 x 842 pts (A4)"_s);
    EXPECT_EQ(PdfTools::Info(sheet, u"Pages"_s), u"1"_s);
    const QImage page = QImage::fromData(PdfTools::PagePng(sheet, 1, kDotsPerInch));
    ASSERT_FALSE(page.isNull());
    // The vertical axis is the column with the longest blue extent, and the horizontal axis the
    // row with the longest. They cross at the origin, from which all positions below are measured.
    const int originX = Busiest(page, false, IsBlue);
    const int originY = Busiest(page, true, IsBlue);
    // The axes are 200 mm long, crossing at the origin.
    const auto xAxis = Extent(page, originY, true, IsBlue);
    ASSERT_TRUE(xAxis);
    EXPECT_NEAR((xAxis->second - xAxis->first) / kPixelsPerMm, 200, 1);

    // Millimetres from the origin, leftwards or upwards positive, of where
    // the red starts and ends.
    const auto leftOf = [&](int row) {
        // X grows to the left, so the rightmost red pixel is the nearer end and comes first. With
        // the origin at 1050 and red from 550 to 950, the result is (10, 50). A row without red
        // gives (-1, -1), which matches no expected pair.
        const auto extent = Extent(page, row, true, IsRed);
        return extent ? std::pair((originX - extent->second) / kPixelsPerMm, (originX - extent->first) / kPixelsPerMm)
                      : std::pair(-1.0, -1.0);
    };
    // The same along a column. Pixel rows are counted downwards, so the lowest red pixel is the
    // nearer end.
    const auto aboveOf = [&](int column) {
        const auto extent = Extent(page, column, false, IsRed);
        return extent ? std::pair((originY - extent->second) / kPixelsPerMm, (originY - extent->first) / kPixelsPerMm)
                      : std::pair(-1.0, -1.0);
    };
    // Every edge is measured while this table is built. The plan lies below the horizontal axis
    // and the front view above it, both to the left of the vertical axis; the side view is above
    // and to the right. So Y 30 in the plan is 300 pixels below the origin, and Y 80 in the side
    // view is 800 pixels to the right of it.
    const struct {
        const char* view;
        std::pair<double, double> measured;
        std::pair<double, double> expected;
    } kEdges[] = {
        {"plan: X from 10 to 50 at Y 30", leftOf(originY + int(30 * kPixelsPerMm)), {10, 50}},
        {"front: X from 10 to 50 at Z 20", leftOf(originY - int(20 * kPixelsPerMm)), {10, 50}},
        {"front: Z from 30 to 70 at X 70", aboveOf(originX - int(70 * kPixelsPerMm)), {30, 70}},
        {"side: Z from 30 to 70 at Y 80", aboveOf(originX + int(80 * kPixelsPerMm)), {30, 70}},
    };
    for (const auto& edge : kEdges) {
        SCOPED_TRACE(edge.view);
        // The line's own width, 0.35 mm, on either end.
        EXPECT_NEAR(edge.measured.first, edge.expected.first, 0.5);
        EXPECT_NEAR(edge.measured.second, edge.expected.second, 0.5);
        // The length does not depend on where the origin was found, and this is stricter than the
        // two checks above, which together would let it be wrong by 1 mm.
        EXPECT_NEAR(edge.measured.second - edge.measured.first, 40, 0.5);
    }
}

TEST_F(SheetsTest, EveryGridLineIsNumberedInTheDirectionItsCoordinateRuns)
{
    Variant(u"1.txt"_s, "1 0 0 0 40 0 0\n");
    ASSERT_EQ(Sheets().status, 0);
    const QString sheet = Path(u"out/1.pdf"_s);
    const QImage page = QImage::fromData(PdfTools::PagePng(sheet, 1, kDotsPerInch));
    ASSERT_FALSE(page.isNull());
    // In millimetres from the page's top left corner, to match the words' boxes once they are
    // converted.
    const QPointF origin(Busiest(page, false, IsBlue) / kPixelsPerMm, Busiest(page, true, IsBlue) / kPixelsPerMm);
    // A point is 1/72 inch, about 0.353 mm.
    constexpr double kMmPerPoint = 25.4 / 72;

    // Where the numbers 30 stand, in millimetres from the origin, right and
    // down positive: one along each edge of a view where its coordinate
    // runs, and two in the corner that no view takes.
    enum Region { AboveTheGrid, BelowTheGrid, LeftOfTheGrid, RightOfTheGrid, InTheCorner };
    // Signs follow the page: X 30 stands at -30 because X runs left, Z 30 at -30 because Z runs
    // up, and Y 30 at +30 because Y runs down in the plan and right in the side view.
    const struct {
        const char* what;
        bool alongX;
        double at;
        Region region;
    } kNumbers[] = {
        {"X above the front view", true, -30, AboveTheGrid},
        {"Y above the side view", true, 30, AboveTheGrid},
        {"X below the plan", true, -30, BelowTheGrid},
        {"Z left of the front view", false, -30, LeftOfTheGrid},
        {"Z right of the side view", false, -30, RightOfTheGrid},
        {"Y left of the plan", false, 30, LeftOfTheGrid},
        {"the plan's Y along the vertical axis", false, 30, InTheCorner},
        {"the side view's Y along the horizontal axis", true, 30, InTheCorner},
    };
    QList<QPointF> thirties;
    for (const PdfTools::Word& word : PdfTools::Words(sheet))
        if (word.text == u"30"_s)
            thirties << word.box.center() * kMmPerPoint - origin;
    // The total shows that no other 30 stands on the sheet; the loop below shows that each one is
    // in its place.
    EXPECT_EQ(thirties.size(), qsizetype(std::size(kNumbers)));
    for (const auto& number : kNumbers) {
        SCOPED_TRACE(number.what);
        const auto found = std::count_if(thirties.begin(), thirties.end(), [&](QPointF centre) {
            // "Along" is the position in the direction the coordinate runs, "across" the distance
            // from the axis at right angles to it. The grid reaches 100 mm from the origin, so a
            // number at its edge lies more than 100 mm across, and one in the corner lies within 6
            // mm of the axis.
            const double along = number.alongX ? centre.x() : centre.y();
            const double across = number.alongX ? centre.y() : centre.x();
            const bool inRegion = number.region == AboveTheGrid     ? across < -100
                                  : number.region == BelowTheGrid   ? across > 100
                                  : number.region == LeftOfTheGrid  ? across < -100
                                  : number.region == RightOfTheGrid ? across > 100
                                                                    : across > 0 && across < 6;
            return std::abs(along - number.at) < 1 && inRegion;
        });
        // Exactly one, so two numbers in one place cannot make up for a missing one elsewhere.
        EXPECT_EQ(found, 1);
    }
}

TEST_F(SheetsTest, EachVariantHasItsCaptionedSheetAndAPageOfTheAnswersInOrder)
{
    Variant(u"10.txt"_s, "1 0 0 0 10 10 10\n");
    Variant(u"2.txt"_s, "1 0 0 0 20 20 20\n");
    // A tab is white space to the reader, which the answers show.
    Variant(u"cube.TXT"_s, "1 0 0 0\t30 30 30\n");
    // Passed over without a problem: the run still ends with status 0 and there is no sheet for
    // it, while cube.TXT above is taken despite its capitals.
    Variant(u"notes.docx"_s, "not a model");
    const RenderRun run = Sheets();
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(Written(), QStringList({u"10.pdf"_s, u"2.pdf"_s, u"answers.pdf"_s, u"cube.pdf"_s}));
    for (const QString& variant : {u"2"_s, u"10"_s, u"cube"_s}) {
        const QString sheet = Path(u"out/"_s + variant + u".pdf"_s);
        EXPECT_EQ(PdfTools::Info(sheet, u"Pages"_s), u"1"_s);
        EXPECT_TRUE(PdfTools::Text(sheet).contains(u"Лабораторная работа № 1 · Вариант "_s + variant))
            << variant.toStdString();
    }

    const QString answers = Path(u"out/answers.pdf"_s);
    ASSERT_EQ(PdfTools::Info(answers, u"Pages"_s), u"3"_s);
    const QStringList pages = PdfTools::Text(answers).split(u'\f');
    const struct {
        const char* variant;
        const char* text;
    } kPages[] = {{"2", "1 0 0 0 20 20 20"}, {"10", "1 0 0 0 10 10 10"}, {"cube", "1 0 0 0→30 30 30"}};
    // The answers go by number, 2 before 10, with the named variant last, unlike the folder
    // listing above, which sorts as text.
    for (std::size_t i = 0; i < std::size(kPages); ++i) {
        SCOPED_TRACE(kPages[i].variant);
        EXPECT_TRUE(pages[qsizetype(i)].contains(u"Вариант "_s + QString::fromUtf8(kPages[i].variant)))
            << pages[qsizetype(i)].toStdString();
        EXPECT_TRUE(pages[qsizetype(i)].contains(QString::fromUtf8(kPages[i].text)))
            << pages[qsizetype(i)].toStdString();
    }
}

TEST_F(SheetsTest, AVariantThatDoesNotReadIsReportedAndTheOthersAreWritten)
{
    Variant(u"1.txt"_s, "1 0 0 0 40 0 0\n");
    Variant(u"2.txt"_s, "1 0 0 0 40 0 0\n2 0 0 x 0 40 0\n");
    Variant(u"3.txt"_s, "");
    // A sheet of an earlier run is not handed out as this one's.
    QDir().mkpath(Path(u"out"_s));
    Write(u"out/2.pdf"_s, "%PDF of last week");
    const RenderRun run = Sheets();
    // Status 1 means that some variant had a problem though the rest was written; bad usage gives
    // 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Written(), QStringList({u"1.pdf"_s, u"answers.pdf"_s}));
    EXPECT_NE(run.out.find("2.txt: 1 line; problem: "), std::string::npos) << run.out;
    EXPECT_NE(
        run.out.find("(line 2, column 7); no sheet; the earlier " + Path(u"out/2.pdf"_s).toStdString() + " removed"),
        std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("3.txt: 0 lines; problem: empty model"), std::string::npos) << run.out;
    // One page, for 1.txt alone: variants that do not read have no answer page either.
    EXPECT_EQ(PdfTools::Info(Path(u"out/answers.pdf"_s), u"Pages"_s), u"1"_s);
}

TEST_F(SheetsTest, BadUsageSaysWhyAndWritesNothing)
{
    const QStringList sheets{u"--sheets"_s, u"out"_s, u"--variants"_s, u"variants"_s};
    // Names are relative here and are placed in a temporary folder below. The case with a.txt and
    // a.TXT needs a file system that tells capitals from small letters, or only one file would
    // exist.
    const struct {
        const char* why;
        QStringList variants;
        QStringList arguments;
    } kCases[] = {
        {"needs --variants", {}, {u"--sheets"_s, u"out"_s}},
        {"--sheets takes the folder", {u"1.txt"_s}, {u"--sheets"_s, u""_s, u"--variants"_s, u"variants"_s}},
        {"no model files go with it", {u"1.txt"_s}, sheets + QStringList{u"variants/1.txt"_s}},
        {"'csv' does not go with it", {u"1.txt"_s}, sheets + QStringList{u"--csv"_s, u"g.csv"_s}},
        {"No model files (*.txt) in this folder", {u"1.docx"_s}, sheets},
        {"is no folder", {}, {u"--sheets"_s, u"out"_s, u"--variants"_s, u"missing"_s}},
        {"would both have the sheet a.pdf", {u"a.txt"_s, u"a.TXT"_s}, sheets},
        {"the answers' file answers.pdf as its sheet", {u"1.txt"_s, u"answers.txt"_s}, sheets},
    };
    for (const auto& bad : kCases) {
        SCOPED_TRACE(bad.why);
        // A new folder for each case, removed at the end of the pass, so the check that "out" does
        // not exist cannot be upset by the case before.
        const QTemporaryDir folder;
        QDir(folder.path()).mkpath(u"variants"_s);
        for (const QString& name : bad.variants)
            WriteBytes(folder.filePath(u"variants/"_s + name), "1 0 0 0 40 0 0\n");
        QStringList arguments;
        // Options and the empty argument are passed as they are; anything else becomes a path in
        // the temporary folder. The empty one must stay empty, because that is what its case
        // tests.
        for (const QString& argument : bad.arguments)
            arguments << (argument.isEmpty() || argument.startsWith(u"--"_s) ? argument : folder.filePath(argument));
        const RenderRun run = RenderRun::Of(arguments);
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_NE(run.err.find(bad.why), std::string::npos) << run.err;
        // The usage is refused before the output folder is even created.
        EXPECT_FALSE(QFileInfo::exists(folder.filePath(u"out"_s)));
    }
}

} // namespace
