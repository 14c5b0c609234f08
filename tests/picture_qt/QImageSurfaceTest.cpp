// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QImageSurface.h"
#include "PictureRoutines.h"
#include "TestModel.h"
#include "WireframeModel.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

const QRgb kFace = qRgb(240, 240, 240);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kYellow = qRgb(255, 255, 0);

QFont WindowFont()
{
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    return font;
}

// A cleared 640 x 480 picture, the size of the main window's drawing area.
class Picture {
public:
    Picture() : image_(640, 480, QImage::Format_RGB32), surface_(image_, WindowFont(), QColor(kFace), Qt::black)
    {
        ClearPicture(surface_);
    }

    QImageSurface& Surface() { return surface_; }
    const QImage& Image() const { return image_; }
    QRgb At(int x, int y) const { return image_.pixel(x, y); }

    Pixels Where(const std::function<bool(QRgb)>& wanted) const
    {
        Pixels found;
        for (int y = 0; y < image_.height(); ++y)
            for (int x = 0; x < image_.width(); ++x)
                if (wanted(At(x, y)))
                    found.insert({x, y});
        return found;
    }
    Pixels Of(QRgb colour) const
    {
        return Where([colour](QRgb c) { return c == colour; });
    }

private:
    QImage image_;
    QImageSurface surface_;
};

Pixels Row(int y, int fromX, int toX)
{
    Pixels row;
    for (int x = fromX; x < toX; ++x)
        row.insert({x, y});
    return row;
}

Pixels Column(int x, int fromY, int toY)
{
    Pixels column;
    for (int y = fromY; y < toY; ++y)
        column.insert({x, y});
    return column;
}

Pixels Join(Pixels a, const Pixels& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

TEST(QImageSurface, OrthogonalAllZeroModelDrawsTheBlueCrossWithoutEndPixels)
{
    Picture picture;
    DrawModel(picture.Surface(), WireframeModel{}, kLineColor);

    EXPECT_EQ(picture.Of(kBlue), Join(Row(200, 300, 500), Column(400, 100, 300)));
    EXPECT_EQ(picture.At(300, 200), kBlue);
    EXPECT_EQ(picture.At(499, 200), kBlue);
    EXPECT_EQ(picture.At(500, 200), kFace);
    EXPECT_EQ(picture.At(400, 100), kBlue);
    EXPECT_EQ(picture.At(400, 299), kBlue);
    EXPECT_EQ(picture.At(400, 300), kFace);
    // Every line is a single point at the origin, and a line to its own start
    // leaves out its only pixel.
    EXPECT_EQ(picture.Of(kRed), Pixels{});
}

TEST(QImageSurface, TitleTextBeginsAtItsTopLeftCorner)
{
    Picture picture;
    DrawModel(picture.Surface(), WireframeModel{}, kLineColor);

    const Pixels text = picture.Where([](QRgb c) { return c != kFace && c != kBlue; });
    ASSERT_FALSE(text.empty());
    int left = 640;
    int top = 480;
    for (const auto& [x, y] : text) {
        left = std::min(left, x);
        top = std::min(top, y);
    }
    EXPECT_GE(left, 400);
    EXPECT_GE(top, 90);
    EXPECT_LT(left, 404);
    EXPECT_LT(top, 100);
}

TEST(QImageSurface, TextOutFillsTheTextBoxWithTheBrushFromTheCorner)
{
    Picture picture;
    picture.Surface().SetBrushColor({255, 255, 0});
    picture.Surface().TextOut(100, 50, "Orto");

    const Pixels drawn = picture.Where([](QRgb c) { return c != kFace; });
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(*drawn.begin(), std::make_pair(100, 50));
    EXPECT_EQ(picture.At(100, 50), kYellow);
    for (const auto& [x, y] : drawn) {
        EXPECT_GE(x, 100);
        EXPECT_GE(y, 50);
    }
    EXPECT_NE(picture.Where([](QRgb c) { return c != kFace && c != kYellow; }), Pixels{});
}

// One-pixel lines come from our rasteriser and leave out their end pixel;
// three-pixel lines come from QPainter with round caps, and the pixels around
// their ends are the ones it puts there.
TEST(QImageSurface, LinesPutExactlyTheirPixels)
{
    struct Case {
        const char* name;
        std::int64_t x0, y0, x1, y1;
        Pixels expected;
        int width = 1;
    };
    const Case cases[] = {
        {"to the right", 10, 10, 20, 10, Row(10, 10, 20)},
        {"to the left", 20, 10, 10, 10, Row(10, 11, 21)},
        {"down", 30, 5, 30, 9, Column(30, 5, 9)},
        {"up", 30, 9, 30, 5, Column(30, 6, 10)},
        {"diagonal down right", 10, 30, 15, 35, {{10, 30}, {11, 31}, {12, 32}, {13, 33}, {14, 34}}},
        {"diagonal up left", 15, 35, 10, 30, {{15, 35}, {14, 34}, {13, 33}, {12, 32}, {11, 31}}},
        {"diagonal down left", 15, 30, 12, 33, {{15, 30}, {14, 31}, {13, 32}}},
        // y = 40 + 0.4 (x - 100): no pixel centre is halfway between two rows.
        {"shallow", 100, 40, 105, 42, {{100, 40}, {101, 40}, {102, 41}, {103, 41}, {104, 42}}},
        // x = 200 + 0.4 (y - 60).
        {"steep", 200, 60, 202, 65, {{200, 60}, {200, 61}, {201, 62}, {201, 63}, {202, 64}}},
        {"a single point", 50, 50, 50, 50, {}},
        // y = x / 2 passes halfway between two rows at x = 1 and x = 3: the
        // halves go to the row below, whichever way the line runs.
        {"exact halves", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
        {"exact halves backwards", 4, 2, 0, 0, {{4, 2}, {3, 2}, {2, 1}, {1, 1}}},
        // On two of its three rows or columns the wide pen reaches one pixel
        // before the start and takes in the end pixel; on the third it runs
        // from the start to the pixel before the end. No length, no pixels.
        {"three wide to the right", 10, 10, 20, 10, Join(Join(Row(9, 9, 21), Row(10, 9, 21)), Row(11, 10, 20)), 3},
        {"three wide down", 30, 5, 30, 9, Join(Join(Column(29, 4, 10), Column(30, 4, 10)), Column(31, 5, 9)), 3},
        {"three wide single point", 50, 50, 50, 50, {}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        picture.Surface().SetPenColor(kLineColor);
        picture.Surface().SetPenWidth(c.width);
        picture.Surface().MoveTo(c.x0, c.y0);
        picture.Surface().LineTo(c.x1, c.y1);
        EXPECT_EQ(picture.Of(kRed), c.expected);
        EXPECT_EQ(picture.Where([](QRgb pixel) { return pixel != kFace && pixel != kRed; }), Pixels{});
    }
}

TEST(QImageSurface, LineToContinuesFromTheLastEndPoint)
{
    Picture picture;
    picture.Surface().SetPenColor(kLineColor);
    picture.Surface().MoveTo(10, 10);
    picture.Surface().LineTo(20, 10);
    picture.Surface().LineTo(20, 15);
    EXPECT_EQ(picture.Of(kRed), Join(Row(10, 10, 20), Column(20, 10, 15)));
}

TEST(QImageSurface, SelectedLineIsThreePixelsWideInGreen)
{
    Picture picture;
    // Plan of line 0 runs along y = 210, front of line 1 along x = 380.
    const WireframeModel model = ModelOf(0, {{40, 10, 0, 0, 10, 0}, {20, 0, 0, 20, 0, 50}});
    DrawModel(picture.Surface(), model, kLineColor);
    DrawSelectedLine(picture.Surface(), model, 0, kSelectedLineColor);
    DrawSelectedLine(picture.Surface(), model, 1, kSelectedLineColor);

    EXPECT_EQ(picture.At(380, 208), kFace);
    EXPECT_EQ(picture.At(380, 209), kGreen);
    EXPECT_EQ(picture.At(380, 210), kGreen);
    EXPECT_EQ(picture.At(380, 211), kGreen);
    EXPECT_EQ(picture.At(380, 212), kFace);

    EXPECT_EQ(picture.At(378, 175), kFace);
    EXPECT_EQ(picture.At(379, 175), kGreen);
    EXPECT_EQ(picture.At(380, 175), kGreen);
    EXPECT_EQ(picture.At(381, 175), kGreen);
    EXPECT_EQ(picture.At(382, 175), kFace);
}

// Lines far longer than the picture, drawn in all three orthogonal views at
// both widths, must put exactly the pixels of a short line of the same slope
// through the same pixels. The short lines reach past the picture by more
// than the wide pen's round end, so only the long lines are cut short.
TEST(QImageSurface, LinesOfExtremeLengthGiveThePixelsOfAShortLineOnTheSameCourse)
{
    struct Case {
        const char* name;
        ModelLine longLine;
        ModelLine shortLine;
    };
    const Case cases[] = {
        // Plan at 45 degrees through the origin, front and side along y = 200.
        {"diagonal", {kMax, -kMax, 0, -kMax, kMax, 0}, {400, -400, 0, -250, 250, 0}},
        // Plan along y = 250 and front along y = 200, both to the left.
        {"horizontal", {kMin, 50, 0, kMax, 50, 0}, {-300, 50, 0, 500, 50, 0}},
        // Plan and front along x = 380 downwards, side at 45 degrees.
        {"vertical", {20, kMin, kMax, 20, kMax, kMin}, {20, -301, 300, 20, 299, -300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WireframeModel longModel = ModelOf(0, {c.longLine});
        const WireframeModel shortModel = ModelOf(0, {c.shortLine});
        Picture longPicture;
        Picture shortPicture;
        DrawModel(longPicture.Surface(), longModel, kLineColor);
        DrawModel(shortPicture.Surface(), shortModel, kLineColor);
        EXPECT_GT(longPicture.Of(kRed).size(), 400u);
        EXPECT_EQ(longPicture.Of(kRed), shortPicture.Of(kRed));
        EXPECT_TRUE(longPicture.Image() == shortPicture.Image());

        DrawSelectedLine(longPicture.Surface(), longModel, 0, kSelectedLineColor);
        DrawSelectedLine(shortPicture.Surface(), shortModel, 0, kSelectedLineColor);
        EXPECT_GT(longPicture.Of(kGreen).size(), 1200u);
        EXPECT_EQ(longPicture.Of(kGreen), shortPicture.Of(kGreen));
        EXPECT_TRUE(longPicture.Image() == shortPicture.Image());
    }
}

// Every combination of the 32-bit extremes and 0 in the six coordinates, in
// every view, one pixel and three pixels wide. Whatever lands in the picture,
// drawing must neither overflow nor walk the length of the line.
TEST(QImageSurface, ExtremeCoordinatesAreDrawnWithoutHarm)
{
    const std::int32_t values[] = {kMin, -kMax, 0, kMax};
    std::vector<ModelLine> lines;
    for (auto xn : values)
        for (auto yn : values)
            for (auto zn : values)
                for (auto xk : values)
                    for (auto yk : values)
                        for (auto zk : values)
                            lines.push_back({xn, yn, zn, xk, yk, zk});

    for (int viewKind = 0; viewKind < 3; ++viewKind) {
        SCOPED_TRACE("viewKind " + std::to_string(viewKind));
        Picture picture;
        WireframeModel model;
        model.viewKind = viewKind;
        for (std::size_t first = 0; first < lines.size(); first += WireframeModel::kCapacity) {
            model.EraseAll();
            for (int i = 0; i < WireframeModel::kCapacity && first + i < lines.size(); ++i)
                model.SetLine(i, lines[first + i]);
            DrawModel(picture.Surface(), model, kLineColor);
            for (int i = 0; i < model.lineCount; ++i)
                DrawSelectedLine(picture.Surface(), model, i, kSelectedLineColor);
        }
        // Lines from the origin to the extremes cross the picture.
        EXPECT_FALSE(picture.Of(kGreen).empty());
    }
}
