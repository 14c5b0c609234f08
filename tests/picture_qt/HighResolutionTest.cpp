// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureRoutines.h"
#include "QImageSurface.h"
#include "WireframeModel.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const QRgb kFace = qRgb(240, 240, 240);
const QRgb kRed = qRgb(255, 0, 0);

struct LineCase {
    const char* name;
    int x0, y0, x1, y1;
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

// A picture on an image with a device pixel ratio: what a high-resolution
// screen, QT_SCALE_FACTOR or `wireframe-render --scale` gives.
QImage Draw(double ratio, const LineCase& c, int penWidth = 1)
{
    QImage image(int(200 * ratio), int(150 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    QImageSurface surface(image, QFont(), QColor(kFace), Qt::black);
    ClearPicture(surface);
    surface.SetPenColor(kLineColor);
    surface.SetPenWidth(penWidth);
    surface.MoveTo(c.x0, c.y0);
    surface.LineTo(c.x1, c.y1);
    return image;
}

// The distance of a device pixel's centre from the segment between the
// logical end pixels' centres, scaled.
double DistanceFromScaledSegment(const LineCase& c, double ratio, int px, int py)
{
    const double ax = (c.x0 + 0.5) * ratio, ay = (c.y0 + 0.5) * ratio;
    const double bx = (c.x1 + 0.5) * ratio, by = (c.y1 + 0.5) * ratio;
    const double x = px + 0.5, y = py + 0.5;
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

const LineCase kLines[] = {
    {"Horizontal", 10, 20, 90, 20},   {"Vertical", 30, 10, 30, 100},   {"Diagonal", 10, 10, 90, 90},
    {"AntiDiagonal", 90, 10, 10, 90}, {"Shallow", 10, 40, 150, 75},    {"Steep", 20, 5, 45, 140},
    {"Backwards", 150, 100, 12, 33},  {"ExactHalves", 20, 20, 60, 40},
};

class HighResolutionTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(HighResolutionTest, AtRatioTwoAThinLineIsSharpAndOnItsScaledPlace)
{
    const LineCase& c = GetParam();
    const QImage image = Draw(2.0, c);
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != kRed)
                continue;
            ++red;
            EXPECT_LE(DistanceFromScaledSegment(c, 2.0, x, y), 1.0 + 1e-9) << x << "," << y;
            // Stepped by one device pixel: an enlarged picture would fill
            // 2 x 2 blocks along a diagonal.
            const bool diagonal = std::abs(c.x1 - c.x0) == std::abs(c.y1 - c.y0);
            if (diagonal && x + 1 < image.width() && y + 1 < image.height()) {
                const bool block =
                    image.pixel(x + 1, y) == kRed && image.pixel(x, y + 1) == kRed && image.pixel(x + 1, y + 1) == kRed;
                EXPECT_FALSE(block) << x << "," << y;
            }
        }
    // As thick as one logical pixel: two device pixels at each device step.
    const int steps = 2 * std::max(std::abs(c.x1 - c.x0), std::abs(c.y1 - c.y0));
    EXPECT_EQ(red, 2 * steps);
}

// At ratio 1 the lines are the picture routines' one-pixel lines, exactly
// as on an image without a ratio.
TEST_P(HighResolutionTest, AtRatioOneNothingChanges)
{
    const LineCase& c = GetParam();
    QImage plain(200, 150, QImage::Format_RGB32);
    QImageSurface surface(plain, QFont(), QColor(kFace), Qt::black);
    ClearPicture(surface);
    surface.SetPenColor(kLineColor);
    surface.MoveTo(c.x0, c.y0);
    surface.LineTo(c.x1, c.y1);
    EXPECT_TRUE(Draw(1.0, c) == plain);
}

INSTANTIATE_TEST_SUITE_P(Lines, HighResolutionTest, ::testing::ValuesIn(kLines),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(HighResolution, TheThreePixelLineIsThreeLogicalPixelsWide)
{
    const LineCase across{"Across", 20, 50, 180, 50};
    const QImage image = Draw(2.0, across, 3);
    int column = 0;
    for (int y = 0; y < image.height(); ++y)
        column += image.pixel(200, y) == kRed;
    EXPECT_EQ(column, 6);
}

TEST(HighResolution, SurfaceMeasuresInLogicalPixels)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.setDevicePixelRatio(2.0);
    QImageSurface surface(image, QFont(), QColor(kFace), Qt::black);
    EXPECT_EQ(surface.Width(), 200);
    EXPECT_EQ(surface.Height(), 150);
}

} // namespace
