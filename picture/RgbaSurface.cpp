// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RgbaSurface.h"

#include "LineRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Negative sizes become 0 and a scale that is not positive becomes 1. The buffer's size is
// computed from the clamped members, so these must stay declared before pixels_. An example of the
// strip: 101 device pixels at scale 2 give a logical width of 50, and a fill up to 50 ends before
// device column 100.
RgbaSurface::RgbaSurface(int deviceWidth, int deviceHeight, Color buttonFace, Color windowText, double scale)
    : deviceWidth_(std::max(0, deviceWidth)),
      deviceHeight_(std::max(0, deviceHeight)),
      scale_(scale > 0 ? scale : 1.0),
      buttonFace_(buttonFace),
      windowText_(windowText),
      pixels_(std::size_t(deviceWidth_) * std::size_t(deviceHeight_) * 4, 255),
      brush_(buttonFace)
{
    // Where a logical size rounded down leaves a strip that ClearPicture
    // does not reach, it has the background too.
    for (int y = 0; y < deviceHeight_; ++y)
        for (int x = 0; x < deviceWidth_; ++x)
            Plot(x, y, buttonFace_);
}

void RgbaSurface::Plot(int x, int y, Color color)
{
    // There is no bounds check, so callers must pass a pixel inside the buffer. In a buffer 10
    // wide, pixel (2, 1) starts at byte (1 * 10 + 2) * 4 = 48.
    std::uint8_t* const pixel = &pixels_[(std::size_t(y) * std::size_t(deviceWidth_) + std::size_t(x)) * 4];
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
    pixel[3] = 255;
}

// In device pixels, the edges scaled and rounded.
void RgbaSurface::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    const auto device = [this](std::int64_t edge, int logicalLimit, int deviceLimit) {
        // Clamping before scaling keeps huge 64-bit edges within the range of the int conversion.
        const std::int64_t logical = std::clamp<std::int64_t>(edge, 0, logicalLimit);
        return std::min(int(std::lround(double(logical) * scale_)), deviceLimit);
    };
    // At scale 1.5, the edges 1 and 3 become 2 and 5, so columns 2 to 4 are filled. Rectangles
    // sharing an edge round it alike and leave no gap between them.
    const int l = device(left, Width(), deviceWidth_);
    const int t = device(top, Height(), deviceHeight_);
    const int r = device(right, Width(), deviceWidth_);
    const int b = device(bottom, Height(), deviceHeight_);
    for (int y = t; y < b; ++y)
        for (int x = l; x < r; ++x)
            Plot(x, y, brush_);
}

void RgbaSurface::MoveTo(std::int64_t x, std::int64_t y)
{
    x_ = x;
    y_ = y;
}

void RgbaSurface::LineTo(std::int64_t x, std::int64_t y)
{
    if (penWidth_ <= 1) {
        DrawThinLine(x_, y_, x, y);
    } else {
        DrawWideLine(x_, y_, x, y);
    }
    MoveTo(x, y);
}

// The window's one-pixel pen, the same pixels (RasterizePenLine).
void RgbaSurface::DrawThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    // The ends stay logical while the bounds are device pixels; the rasteriser applies the scale.
    RasterizePenLine(x0, y0, x1, y1, scale_, penDashed_, deviceWidth_, deviceHeight_,
                     [&](int px, int py) { Plot(px, py, pen_); });
}

// The window's wide pen, the same pixels (RasterizeWideLine).
void RgbaSurface::DrawWideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    RasterizeWideLine(x0, y0, x1, y1, scale_, penWidth_, deviceWidth_, deviceHeight_,
                      [&](int px, int py) { Plot(px, py, pen_); });
}

void RgbaSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text)
{
    // The colours are stored with the text, so later brush changes do not alter it. A later
    // FillRect does not remove it either; that takes ClearTexts.
    texts_.push_back({x, y, text, brush_, windowText_});
}
