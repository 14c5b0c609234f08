// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineRaster.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels Raster(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height)
{
    Pixels pixels;
    RasterizeLine(x0, y0, x1, y1, width, height, [&](int x, int y) {
        EXPECT_TRUE(pixels.insert({x, y}).second) << "pixel plotted twice: " << x << "," << y;
    });
    return pixels;
}

} // namespace

// The area only cuts pixels away: a line that runs off a small area gives
// there exactly the pixels it gives in a larger area that holds it whole.
TEST(RasterizeLine, ClippingKeepsExactlyThePixelsInsideTheArea)
{
    const int shift = 100;
    for (int x0 = -30; x0 <= 130; x0 += 23)
        for (int y0 = -30; y0 <= 130; y0 += 29)
            for (int x1 = -30; x1 <= 130; x1 += 31)
                for (int y1 = -30; y1 <= 130; y1 += 19) {
                    Pixels expected;
                    for (const auto& [x, y] : Raster(x0 + shift, y0 + shift, x1 + shift, y1 + shift, 400, 400))
                        if (x >= shift && x < shift + 100 && y >= shift && y < shift + 60)
                            expected.insert({x - shift, y - shift});
                    ASSERT_EQ(Raster(x0, y0, x1, y1, 100, 60), expected)
                        << "(" << x0 << "," << y0 << ")-(" << x1 << "," << y1 << ")";
                }
}

TEST(RasterizeLine, LineAcrossTheWholeCoordinateRangePlotsOnlyTheAreasPixels)
{
    // The farthest points the projections can reach lie below 2^34.
    const std::int64_t far = std::int64_t{1} << 34;
    Pixels row;
    for (int x = 0; x < 640; ++x)
        row.insert({x, 7});
    EXPECT_EQ(Raster(-far, 7, far, 7, 640, 480), row);
    EXPECT_EQ(Raster(far, 7, -far, 7, 640, 480), row);

    Pixels diagonal;
    for (int t = 0; t < 480; ++t)
        diagonal.insert({t + 3, t});
    EXPECT_EQ(Raster(3 - far, -far, 3 + far, far, 640, 480), diagonal);

    EXPECT_EQ(Raster(-far, -far, far, -far, 640, 480), Pixels{});
    EXPECT_EQ(Raster(far, far, far + 1, -far, 640, 480), Pixels{});
}
