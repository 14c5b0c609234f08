// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintedPage.h"
#include "ComparisonPicture.h"
#include "DrawingSurface.h"
#include "PictureRoutines.h"
#include "SegmentComparison.h"
#include "WireframeModel.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The page is looked at with four pixels to a millimetre.
constexpr int kDots = 4;
const QRectF kA4Landscape(0, 0, 297, 210);
const QRectF kA4Portrait(0, 0, 210, 297);
// The frame, 5 mm inside the paper; the caption's box is 8 mm high.
const QRectF kFrame(5, 5, 287, 200);
constexpr double kCaptionTop = 205 - 8;
const QString kCaption = QStringLiteral("student.txt — Ортогональные проекции — 01.02.2025");

bool IsRed(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110;
}
bool IsBlue(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 110;
}
bool IsInk(QRgb c)
{
    return qGray(c) < 160 && !IsRed(c) && !IsBlue(c);
}

WireframeModel Model(std::initializer_list<ModelLine> lines)
{
    WireframeModel model;
    int i = 0;
    for (const ModelLine& line : lines)
        model.SetLine(i++, line);
    model.lineCount = i;
    return model;
}

// The demonstration's first line: (40,10,0)-(0,10,0), in plan (360,210)-(400,210).
const WireframeModel kDemoLine = Model({{40, 10, 0, 0, 10, 0}});

class PrintedPageTest : public ::testing::Test {
protected:
    void Paint(const std::function<void(DrawingSurface&)>& drawing, const QString& caption = kCaption)
    {
        PaintContent({drawing, QSize(632, 416), QPoint(400, 200), caption});
    }

    void PaintContent(const PrintedPage::Content& content, const QRectF& paper = kA4Landscape)
    {
        page = QImage(int(paper.width()) * kDots, int(paper.height()) * kDots, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        painter.scale(kDots, kDots);
        PrintedPage::PaintPage(painter, paper, content);
    }

    void PaintModel(const WireframeModel& model)
    {
        Paint([model](DrawingSurface& surface) {
            ClearPicture(surface);
            DrawModel(surface, model, kLineColor);
        });
    }

    // The pixel at a place on the paper, in millimetres.
    QRgb At(double x, double y) const { return page.pixel(int(x * kDots), int(y * kDots)); }

    // Whether a pixel within one pixel of the place passes the test.
    bool Near(double x, double y, const std::function<bool(QRgb)>& test) const
    {
        const int px = int(x * kDots);
        const int py = int(y * kDots);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (page.valid(px + dx, py + dy) && test(page.pixel(px + dx, py + dy)))
                    return true;
        return false;
    }

    // The pixels that pass the test, as a box in millimetres.
    QRectF Where(const std::function<bool(QRgb)>& test, const QRectF& within = kA4Landscape) const
    {
        QRect found;
        const QRect area(int(within.left() * kDots), int(within.top() * kDots), int(within.width() * kDots),
                         int(within.height() * kDots));
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (page.valid(x, y) && test(page.pixel(x, y)))
                    found |= QRect(x, y, 1, 1);
        return QRectF(found.left() / double(kDots), found.top() / double(kDots), found.width() / double(kDots),
                      found.height() / double(kDots));
    }

    // A picture point's place on the paper: the origin (400, 200) at the
    // frame's centre (148.5, 105), one pixel to a millimetre, a line through
    // the middle of its pixels.
    static QPointF OnPaper(double x, double y) { return {148.5 + x - 400 + 0.5, 105 + y - 200 + 0.5}; }

    QImage page;
};

TEST_F(PrintedPageTest, FrameRunsFiveMillimetresInsideThePaper)
{
    PaintModel(kDemoLine);
    for (double x : {10.0, 100.0, 280.0}) {
        EXPECT_TRUE(Near(x, kFrame.top(), IsInk)) << x;
        EXPECT_TRUE(Near(x, kFrame.bottom(), IsInk)) << x;
        EXPECT_EQ(At(x, kFrame.top() - 1), qRgb(255, 255, 255)) << x;
    }
    for (double y : {10.0, 100.0, 190.0}) {
        EXPECT_TRUE(Near(kFrame.left(), y, IsInk)) << y;
        EXPECT_TRUE(Near(kFrame.right(), y, IsInk)) << y;
        EXPECT_EQ(At(kFrame.left() - 1, y), qRgb(255, 255, 255)) << y;
    }
    // Nothing else outside it.
    const QRectF drawn = Where([](QRgb c) { return c != qRgb(255, 255, 255); });
    EXPECT_TRUE(kFrame.adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawn));
}

TEST_F(PrintedPageTest, PictureIsAtTrueScaleWithTheOriginAtTheFrameCentre)
{
    PaintModel(kDemoLine);
    // The horizontal axis, 200 pixels from x 300 to x 500, is 200 mm long.
    const QRectF axis = Where(IsBlue, QRectF(0, OnPaper(0, 200).y() - 1, 297, 2));
    EXPECT_NEAR(axis.left(), OnPaper(300, 200).x(), 0.5);
    EXPECT_NEAR(axis.right(), OnPaper(500, 200).x(), 0.5);
    // The vertical axis, from y 100 to y 300, fills the frame's height.
    EXPECT_TRUE(Near(OnPaper(400, 102).x(), OnPaper(400, 102).y(), IsBlue));
    EXPECT_TRUE(Near(OnPaper(400, 298).x(), OnPaper(400, 298).y(), IsBlue));
    // The line, 40 pixels long in plan, is 40 mm long (in the front view it
    // lies on the axis).
    const QRectF line = Where(IsRed, QRectF(0, OnPaper(0, 205).y(), 297, 20));
    EXPECT_NEAR(line.left(), OnPaper(360, 210).x(), 0.5);
    EXPECT_NEAR(line.right(), OnPaper(400, 210).x(), 0.5);
    EXPECT_NEAR(line.center().y(), OnPaper(360, 210).y(), 0.5);
    // On white paper, not the window's grey.
    EXPECT_EQ(At(60, 60), qRgb(255, 255, 255));
}

// A pixel of the screen is a millimetre on paper; a line of one pixel is
// drawn finer than that.
TEST_F(PrintedPageTest, LinesAreFinerThanAMillimetre)
{
    PaintModel(kDemoLine);
    const QRectF across = Where(IsBlue, QRectF(OnPaper(350, 200).x(), 100, 0.25, 10));
    EXPECT_GT(across.height(), 0);
    EXPECT_LE(across.height(), 0.5);
}

// A line that leaves the picture on every side, in every view.
TEST_F(PrintedPageTest, NothingIsDrawnOutsideTheFrameOrUnderTheCaption)
{
    PaintModel(Model({{-900, 700, -500, 800, -600, 900}, {100, 100, 100, 0, 0, 0}}));
    const QRectF red = Where(IsRed);
    ASSERT_FALSE(red.isEmpty());
    EXPECT_TRUE(kFrame.contains(red)) << red.left() << "," << red.top() << " " << red.width() << "x" << red.height();
    const QRectF ink = Where(IsInk, QRectF(150, kCaptionTop + 0.5, 141.5, 7));
    const QRectF box(ink.left() - 0.5, kCaptionTop + 0.5, kFrame.right() - ink.left(), 7);
    EXPECT_TRUE(Where(IsRed, box).isEmpty());
}

TEST_F(PrintedPageTest, CaptionIsInABoxInTheLowerRightCorner)
{
    PaintModel(kDemoLine);
    // The box's left side and the caption's text, inside the frame's lower
    // right corner.
    const QRectF corner(kFrame.center().x(), kCaptionTop - 2, kFrame.width() / 2 - 0.5, 9.5);
    const QRectF ink = Where(IsInk, corner.adjusted(0, 0, 0, -0.5));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.top(), kCaptionTop, 0.5);
    // The text, about 4 mm high, fills the box from side to side.
    const QRectF text = Where(IsInk, QRectF(ink.left() + 1, kCaptionTop + 0.5, kFrame.right() - ink.left() - 1.5, 7));
    EXPECT_GT(text.height(), 2.5);
    EXPECT_LT(text.height(), 5.5);
    EXPECT_LT(text.left(), ink.left() + 3);
    EXPECT_GT(text.right(), kFrame.right() - 3);
    // A longer caption gets a wider box, to at most half the frame.
    Paint([](DrawingSurface&) {}, QStringLiteral("x").repeated(500));
    const QRectF longest = Where(IsInk, corner.adjusted(-10, 0, 0, -0.5));
    EXPECT_LT(longest.left(), ink.left());
    EXPECT_GE(longest.left(), kFrame.center().x() - 0.5);
}

// Where the model cannot be in any view, on either page: the picture's own
// title, 110 pixels above the origin, would be outside the landscape frame.
TEST_F(PrintedPageTest, TitleStandsInABoxInTheUpperLeftCornerOfEitherPage)
{
    for (const QRectF& paper : {kA4Landscape, kA4Portrait}) {
        SCOPED_TRACE(paper.width());
        const QRectF frame = paper.adjusted(5, 5, -5, -5);
        PrintedPage::Content content{[](DrawingSurface& surface) {
                                         ClearPicture(surface);
                                         DrawModel(surface, kDemoLine, kLineColor);
                                     },
                                     QSize(632, 416), QPoint(400, 200), kCaption, u"Axonometry"_s};
        PaintContent(content, paper);
        // The box's lower side, 8 mm below the frame's top, and the text in it.
        const QRectF corner(frame.left() + 0.5, frame.top() + 0.5, 60, 9);
        const QRectF ink = Where(IsInk, corner);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR(ink.bottom(), frame.top() + 8, 0.5);
        const QRectF text =
            Where(IsInk, QRectF(frame.left() + 0.5, frame.top() + 0.5, ink.right() - 1 - frame.left() - 0.5, 7));
        EXPECT_GT(text.height(), 2.5);
        EXPECT_LT(text.height(), 5.5);
        EXPECT_GT(text.width(), 10);
        // Nothing else of the picture is text: no title above the origin.
        const QPointF origin = frame.center();
        EXPECT_TRUE(
            Where(IsInk, QRectF(origin.x() + 1, frame.top() + 10, 40, origin.y() - frame.top() - 12)).isEmpty());
    }
}

// The legend takes the caption's place on the screen, the lower right
// corner: on top of the caption, wholly inside the frame.
TEST_F(PrintedPageTest, LegendStandsOnTheCaptionInsideTheFrameOfEitherPage)
{
    const SegmentComparison comparison(std::vector<ModelLine>{{0, 0, 0, 10, 0, 0}, {0, 0, 0, 20, 0, 0}},
                                       std::vector<ModelLine>{{0, 0, 0, 10, 0, 0}, {0, 0, 0, 0, 30, 0}});
    for (const QRectF& paper : {kA4Landscape, kA4Portrait}) {
        SCOPED_TRACE(paper.width());
        const QRectF frame = paper.adjusted(5, 5, -5, -5);
        PrintedPage::Content content{
            [](DrawingSurface& surface) { ClearPicture(surface); },
            QSize(632, 416),
            QPoint(400, 200),
            kCaption,
            {},
            [&](DrawingSurface& surface) {
                DrawComparisonLegend(surface, comparison, {"совпадают", "не хватает", "лишние"});
            },
            QSize(kComparisonLegendWidth, kComparisonLegendHeight)};
        PaintContent(content, paper);
        const double captionTop = frame.bottom() - 8;
        const QRectF caption = Where(IsInk, QRectF(frame.left() + 1, captionTop + 0.5, frame.width() - 1.5, 7));
        ASSERT_FALSE(caption.isEmpty());
        // The three sample lines, in the legend's colours (lighter where a
        // fine line covers part of a pixel), one above the other right above
        // the caption's box.
        const auto orange = [](QRgb c) {
            return qRed(c) > 200 && qGreen(c) > 80 && qGreen(c) < 230 && qBlue(c) < qGreen(c) - 30;
        };
        const auto magenta = [](QRgb c) { return qRed(c) > 150 && qBlue(c) > 150 && qGreen(c) < qRed(c) - 60; };
        const QRectF matched = Where(IsRed, paper);
        const QRectF missing = Where(orange, paper);
        const QRectF extra = Where(magenta, paper);
        for (const QRectF& sample : {matched, missing, extra}) {
            ASSERT_FALSE(sample.isEmpty());
            EXPECT_NEAR(sample.width(), 16 * PrintedPage::kLegendPixel, 0.5);
            EXPECT_GT(sample.top(), captionTop - 25);
            EXPECT_LT(sample.bottom(), captionTop);
            EXPECT_GT(sample.left(), frame.right() - 60);
        }
        EXPECT_LT(matched.top(), missing.top());
        EXPECT_LT(missing.top(), extra.top());
        // The words and counts right of the samples, inside the box, which
        // reaches the frame's right side, and not cut by it.
        const double left = matched.right() + 0.5;
        const QRectF words = Where(IsInk, QRectF(left, captionTop - 21, frame.right() - 1 - left, 20.5));
        EXPECT_GT(words.width(), 15);
        EXPECT_GT(words.height(), 10);
        EXPECT_LT(words.right(), frame.right() - 5);
    }
}

TEST(PrintedPageCaption, NamesTheFileWithoutItsFolderTheViewAndTheDate)
{
    EXPECT_EQ(PrintedPage::Caption(QStringLiteral("/home/student/work/pyramid.txt"),
                                   QStringLiteral("Ортогональные проекции"), QDate(2025, 2, 1)),
              QStringLiteral("pyramid.txt — Ортогональные проекции — 01.02.2025"));
}

} // namespace
