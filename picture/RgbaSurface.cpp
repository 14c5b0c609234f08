// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RgbaSurface.h"

#include "LineRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

RgbaSurface::RgbaSurface(int width, int height, Color buttonFace, Color windowText)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      buttonFace_(buttonFace),
      windowText_(windowText),
      pixels_(std::size_t(width_) * std::size_t(height_) * 4, 255),
      brush_(buttonFace)
{
}

void RgbaSurface::Plot(int x, int y, Color color)
{
    std::uint8_t* const pixel = &pixels_[(std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4];
    pixel[0] = color.r;
    pixel[1] = color.g;
    pixel[2] = color.b;
    pixel[3] = 255;
}

void RgbaSurface::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    const int l = int(std::clamp<std::int64_t>(left, 0, width_));
    const int t = int(std::clamp<std::int64_t>(top, 0, height_));
    const int r = int(std::clamp<std::int64_t>(right, 0, width_));
    const int b = int(std::clamp<std::int64_t>(bottom, 0, height_));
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

// The end pixel is left out; a dash counts the steps along the longer axis
// from the line's start.
void RgbaSurface::DrawThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    RasterizeLine(x0, y0, x1, y1, width_, height_, [&](int px, int py) {
        const std::int64_t step = std::max(std::abs(px - x0), std::abs(py - y0));
        if (!penDashed_ || step % (kDashOn + kDashOff) < kDashOn)
            Plot(px, py, pen_);
    });
}

// A wide pen with round caps: the pixels whose centres lie within half the
// width of the segment, both ends included. Only the selected line and the
// comparison's marks are wide.
void RgbaSurface::DrawWideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    const double radius = penWidth_ / 2.0;
    const double margin = std::ceil(radius);
    const double left = std::max<double>(0, double(std::min(x0, x1)) - margin);
    const double right = std::min<double>(width_ - 1, double(std::max(x0, x1)) + margin);
    const double top = std::max<double>(0, double(std::min(y0, y1)) - margin);
    const double bottom = std::min<double>(height_ - 1, double(std::max(y0, y1)) + margin);
    if (left > right || top > bottom)
        return;
    const double dx = double(x1 - x0);
    const double dy = double(y1 - y0);
    const double lengthSquared = dx * dx + dy * dy;
    for (int py = int(top); py <= int(bottom); ++py)
        for (int px = int(left); px <= int(right); ++px) {
            const double rx = px - double(x0);
            const double ry = py - double(y0);
            const double along = lengthSquared > 0 ? std::clamp((rx * dx + ry * dy) / lengthSquared, 0.0, 1.0) : 0.0;
            const double ex = rx - along * dx;
            const double ey = ry - along * dy;
            if (ex * ex + ey * ey <= radius * radius)
                Plot(px, py, pen_);
        }
}

void RgbaSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text)
{
    texts_.push_back({x, y, text, brush_, windowText_});
}
