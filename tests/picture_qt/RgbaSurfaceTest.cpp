// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RgbaSurface.h"
#include "ComparisonPicture.h"
#include "PictureRoutines.h"
#include "QImageSurface.h"
#include "SegmentComparison.h"
#include "TestModel.h"
#include "WireframeModel.h"
#include "WithoutText.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Both surfaces get the same two colours, so a difference in the pixels can only come from the
// drawing.
constexpr Color kFace{240, 240, 240};
constexpr Color kText{0, 0, 0};

// Lines inside the picture, through the title, off every side, and of the
// greatest length the coordinates allow.
const std::vector<ModelLine> kLines{{40, 10, 0, 0, 10, 0},          {0, 10, 0, 20, 40, 0},
                                    {20, 40, 0, 40, 10, 0},         {40, 10, 0, 20, 20, 40},
                                    {-30, 0, 120, 0, 0, 100},       {-900, 700, -500, 800, -600, 900},
                                    {INT_MAX, 0, 0, INT_MIN, 5, 7}, {3, INT_MIN, INT_MAX, 60, 60, 60}};

// The function takes the common base class, so one and the same drawing runs on both surfaces. The
// name becomes part of the test's name and may hold only letters and digits.
struct SurfaceCase {
    const char* name;
    std::function<void(DrawingSurface&)> draw;
};

// Lets GoogleTest print a parameter by its name instead of as raw bytes.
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
         // The third call has 290 after 300, and the last comes near the ends of the 64-bit range.
         // Halving the extremes keeps both their doubles and their difference within 64 bits. The
         // test asks only that both surfaces treat such numbers alike.
         s.SetBrushColor({10, 20, 30});
         s.FillRect(-5, -5, 20, 30);
         s.FillRect(620, 400, 9000, 9000);
         s.FillRect(300, 200, 290, 210);
         s.FillRect(INT64_MIN / 2, 100, INT64_MAX / 2, 101);
     }},
};

// A picture and the device pixels per pixel: 1, a high-resolution screen's
// 2, and the 1.5 of many laptops.
class RgbaSurfaceTest : public testing::TestWithParam<std::tuple<SurfaceCase, double>> {};

// The page's surface gives the window's pixels but the texts, which the
// page draws.
TEST_P(RgbaSurfaceTest, DrawsThePixelsOfTheWindowsSurface)
{
    const auto& [drawing, scale] = GetParam();
    // 632 x 416 becomes 1264 x 832 at scale 2 and 948 x 624 at 1.5.
    const int width = int(std::ceil(632 * scale));
    const int height = int(std::ceil(416 * scale));
    const QColor face(kFace.r, kFace.g, kFace.b);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(face);
    image.setDevicePixelRatio(scale);
    QImageSurface windowSurface(image, QFont(), face, QColor(Qt::black));
    // The page's surface only records texts, so they must be kept off the window's picture too, or
    // their pixels would count as differences.
    WithoutText window(windowSurface);
    RgbaSurface page(width, height, kFace, kText, scale);
    // The drawing routines see a surface through its own size, so the two have to agree before
    // their pixels can be compared.
    ASSERT_EQ(page.Width(), window.Width());
    ASSERT_EQ(page.Height(), window.Height());
    for (DrawingSurface* surface : {static_cast<DrawingSurface*>(&window), static_cast<DrawingSurface*>(&page)}) {
        ClearPicture(*surface);
        drawing.draw(*surface);
    }

    // RGBA8888 has its bytes in the order red, green, blue, alpha on every machine, which allows a
    // comparison byte by byte.
    const QImage expected = image.convertToFormat(QImage::Format_RGBA8888);
    // Guards the indexing below. Four bytes to a pixel leave no padding at the end of a row, so
    // both sides hold width * height * 4 bytes.
    ASSERT_EQ(page.Pixels().size(), std::size_t(expected.sizeInBytes()));
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // At scale 1.5, pixel (10, 2) begins at byte (2 * 948 + 10) * 4 = 7624.
            const std::uint8_t* drawn = &page.Pixels()[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
            const std::uint8_t* wanted = expected.constScanLine(y) + x * 4;
            // Alpha is compared as well. The RGB32 image converts to 255 throughout, so the page's
            // pixels must be opaque.
            if (std::equal(drawn, drawn + 4, wanted))
                continue;
            // Every differing pixel is counted, but only the first five are reported, so that a
            // shifted line does not flood the output.
            if (++differing <= 5)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int(drawn[0]) << ' ' << int(drawn[1]) << ' '
                              << int(drawn[2]) << " instead of " << int(wanted[0]) << ' ' << int(wanted[1]) << ' '
                              << int(wanted[2]);
        }
    EXPECT_EQ(differing, 0);
}

// Six drawings at three scales make 18 tests.
INSTANTIATE_TEST_SUITE_P(Pictures, RgbaSurfaceTest,
                         testing::Combine(testing::ValuesIn(kCases), testing::Values(1.0, 2.0, 1.5)),
                         [](const testing::TestParamInfo<std::tuple<SurfaceCase, double>>& param) {
                             // Names end in AtScale1, AtScale2 or AtScale1Point5. Without the
                             // suffix 1.0 and 1.5 would both give AtScale1, and GoogleTest does
                             // not accept a name twice.
                             const double scale = std::get<1>(param.param);
                             return std::string(std::get<0>(param.param).name) + "AtScale" + std::to_string(int(scale))
                                    + (scale == int(scale) ? "" : "Point5");
                         });

// The selected line, three pixels wide, along an axis and across the views.
TEST(RgbaSurface, SelectedLineHasTheWindowsPixels)
{
    struct SelectedCase {
        ModelLine line;
    };
    // The first three lines run from the origin along one axis each; the others are oblique, and
    // the last has negative coordinates.
    const SelectedCase cases[] = {{{0, 0, 0, 40, 0, 0}},        {{0, 0, 0, 0, 40, 0}},      {{0, 0, 0, 0, 0, 40}},
                                  {{10, 20, 30, 40, 5, 60}},    {{0, 0, 0, 100, 100, 100}}, {{3, 7, 0, 90, 13, 0}},
                                  {{-15, 73, 82, -7, -10, 105}}};
    const QColor face(kFace.r, kFace.g, kFace.b);
    for (const double scale : {1.0, 2.0})
        for (int viewKind = 0; viewKind < 3; ++viewKind)
            for (const SelectedCase& c : cases) {
                // All 42 combinations run inside one test, so a failure has to say which one it
                // belongs to.
                SCOPED_TRACE(testing::Message()
                             << "scale " << scale << ", view " << viewKind << ", line " << c.line.Xn << ' ' << c.line.Yn
                             << ' ' << c.line.Zn << ' ' << c.line.Xk << ' ' << c.line.Yk << ' ' << c.line.Zk);
                const WireframeModel model = ModelOf(viewKind, {c.line});
                const int width = int(632 * scale);
                const int height = int(416 * scale);
                QImage image(width, height, QImage::Format_RGB32);
                image.setDevicePixelRatio(scale);
                QImageSurface windowSurface(image, QFont(), face, QColor(Qt::black));
                WithoutText window(windowSurface);
                RgbaSurface page(width, height, kFace, kText, scale);
                for (DrawingSurface* surface :
                     {static_cast<DrawingSurface*>(&window), static_cast<DrawingSurface*>(&page)}) {
                    // A new QImage has undefined contents and DrawSelectedLine adds only its line,
                    // so the background must be laid first.
                    ClearPicture(*surface);
                    DrawSelectedLine(*surface, model, 0, kSelectedLineColor);
                }
                const QImage expected = image.convertToFormat(QImage::Format_RGBA8888);
                int green = 0;
                int differing = 0;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        const std::uint8_t* drawn =
                            &page.Pixels()[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
                        const std::uint8_t* wanted = expected.constScanLine(y) + x * 4;
                        // Counts the line's pixels in the window's picture by their green value,
                        // which differs from the background's 240.
                        green += wanted[1] == kSelectedLineColor.g ? 1 : 0;
                        differing += std::equal(drawn, drawn + 3, wanted) ? 0 : 1;
                    }
                // Without this, two pictures that both lack the line would agree and pass.
                ASSERT_GT(green, 0);
                EXPECT_EQ(differing, 0) << "of " << green;
            }
}

TEST(RgbaSurface, KeepsEachTextWithItsPlaceAndColoursForThePage)
{
    RgbaSurface page(100, 50, kFace, kText);
    ClearPicture(page);
    // Taken after clearing, so that a later difference could come only from the texts.
    const std::vector<std::uint8_t> cleared = page.Pixels();
    page.TextOut(10, 20, "Orto");
    page.SetBrushColor({1, 2, 3});
    // This place lies outside the 100 x 50 picture; the text must still be kept, with its
    // coordinates unchanged.
    page.TextOut(-4, 60, "Изо");

    // Each text has the brush colour of the moment it was put out: the first keeps kFace although
    // the brush changes afterwards.
    EXPECT_EQ(page.Texts(),
              (std::vector<RgbaSurface::Text>{{10, 20, "Orto", kFace, kText}, {-4, 60, "Изо", {1, 2, 3}, kText}}));
    // Recording a text must not even fill its background box.
    EXPECT_EQ(page.Pixels(), cleared);
    page.ClearTexts();
    EXPECT_TRUE(page.Texts().empty());
}

} // namespace
