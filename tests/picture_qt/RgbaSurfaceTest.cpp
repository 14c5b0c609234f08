// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RgbaSurface.h"
#include "ComparisonPicture.h"
#include "PictureRoutines.h"
#include "QImageSurface.h"
#include "SegmentComparison.h"
#include "WireframeModel.h"
#include "WithoutText.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr Color kFace{240, 240, 240};
constexpr Color kText{0, 0, 0};

WireframeModel ModelOf(int viewKind, const std::vector<ModelLine>& lines)
{
    WireframeModel model;
    model.viewKind = viewKind;
    for (std::size_t i = 0; i < lines.size(); ++i)
        model.SetLine(static_cast<int>(i), lines[i]);
    return model;
}

// Lines inside the picture, through the title, off every side, and of the
// greatest length the coordinates allow.
const std::vector<ModelLine> kLines{{40, 10, 0, 0, 10, 0},          {0, 10, 0, 20, 40, 0},
                                    {20, 40, 0, 40, 10, 0},         {40, 10, 0, 20, 20, 40},
                                    {-30, 0, 120, 0, 0, 100},       {-900, 700, -500, 800, -600, 900},
                                    {INT_MAX, 0, 0, INT_MIN, 5, 7}, {3, INT_MIN, INT_MAX, 60, 60, 60}};

struct SurfaceCase {
    const char* name;
    std::function<void(DrawingSurface&)> draw;
};

std::ostream& operator<<(std::ostream& out, const SurfaceCase& c)
{
    return out << c.name;
}

const SurfaceCase kCases[] = {
    {"Orthogonal", [](DrawingSurface& s) { DrawModel(s, ModelOf(0, kLines), kLineColor); }},
    {"Isometric", [](DrawingSurface& s) { DrawModel(s, ModelOf(1, kLines), kLineColor); }},
    {"Dimetric", [](DrawingSurface& s) { DrawModel(s, ModelOf(2, kLines), kLineColor); }},
    {"NoViewKind", [](DrawingSurface& s) { DrawModel(s, ModelOf(7, kLines), kLineColor); }},
    // Dashed lines count their dashes from each line's start.
    {"ComparisonWithDashedMissingLines",
     [](DrawingSurface& s) {
         const WireframeModel model = ModelOf(1, {kLines[0], kLines[1]});
         const SegmentComparison comparison({kLines[0], kLines[1]}, {kLines[1], kLines[2], kLines[5], kLines[6]});
         DrawComparisonLines(s, model, comparison);
     }},
    {"RectanglesPartlyOutside",
     [](DrawingSurface& s) {
         s.SetBrushColor({10, 20, 30});
         s.FillRect(-5, -5, 20, 30);
         s.FillRect(620, 400, 9000, 9000);
         s.FillRect(300, 200, 290, 210);
         s.FillRect(INT64_MIN / 2, 100, INT64_MAX / 2, 101);
     }},
};

class RgbaSurfaceTest : public testing::TestWithParam<SurfaceCase> {};

// The page's surface gives the window's pixels but the texts, which the
// page draws.
TEST_P(RgbaSurfaceTest, DrawsThePixelsOfTheWindowsSurface)
{
    const QColor face(kFace.r, kFace.g, kFace.b);
    QImage image(632, 416, QImage::Format_RGB32);
    QImageSurface windowSurface(image, QFont(), face, QColor(Qt::black));
    WithoutText window(windowSurface);
    RgbaSurface page(632, 416, kFace, kText);
    for (DrawingSurface* surface : {static_cast<DrawingSurface*>(&window), static_cast<DrawingSurface*>(&page)}) {
        ClearPicture(*surface);
        GetParam().draw(*surface);
    }

    const QImage expected = image.convertToFormat(QImage::Format_RGBA8888);
    ASSERT_EQ(page.Pixels().size(), std::size_t(expected.sizeInBytes()));
    int differing = 0;
    for (int y = 0; y < 416; ++y)
        for (int x = 0; x < 632; ++x) {
            const std::uint8_t* drawn = &page.Pixels()[(std::size_t(y) * 632 + std::size_t(x)) * 4];
            const std::uint8_t* wanted = expected.constScanLine(y) + x * 4;
            if (std::equal(drawn, drawn + 4, wanted))
                continue;
            if (++differing <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int(drawn[0]) << ' ' << int(drawn[1]) << ' '
                              << int(drawn[2]) << " instead of " << int(wanted[0]) << ' ' << int(wanted[1]) << ' '
                              << int(wanted[2]);
        }
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Pictures, RgbaSurfaceTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SurfaceCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(RgbaSurface, KeepsEachTextWithItsPlaceAndColoursForThePage)
{
    RgbaSurface page(100, 50, kFace, kText);
    ClearPicture(page);
    const std::vector<std::uint8_t> cleared = page.Pixels();
    page.TextOut(10, 20, "Orto");
    page.SetBrushColor({1, 2, 3});
    page.TextOut(-4, 60, "Изо");

    EXPECT_EQ(page.Texts(),
              (std::vector<RgbaSurface::Text>{{10, 20, "Orto", kFace, kText}, {-4, 60, "Изо", {1, 2, 3}, kText}}));
    EXPECT_EQ(page.Pixels(), cleared);
    page.ClearTexts();
    EXPECT_TRUE(page.Texts().empty());
}

} // namespace
