// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageSurface.h"

#include "DrawingAreaLook.h"

namespace {

// A line one pixel wide on the screen, on paper.
constexpr double kLineWidthMm = 0.35;

} // namespace

PageSurface::PageSurface(QPainter& painter, QSize pictureSize, double millimetresPerPixel, Texts texts)
    : SvgSurface(painter, pictureSize.width(), pictureSize.height(), DrawingAreaLook::Font(), Qt::white, Qt::black),
      texts_(texts)
{
    SetPixelLineWidth(kLineWidthMm / millimetresPerPixel);
}

void PageSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text)
{
    if (texts_ == Texts::Drawn)
        SvgSurface::TextOut(x, y, text);
}
