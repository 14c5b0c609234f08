// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageSurface.h"

#include "DrawingAreaLook.h"

#include <QFontMetricsF>

namespace {

// A line one pixel wide on the screen, in millimetres.
constexpr double kPixelLineWidth = 0.35;

} // namespace

PageSurface::PageSurface(QPainter& painter, QSize pictureSize, const QRectF& shown, const QRectF& hidden)
    : SvgSurface(painter, pictureSize.width(), pictureSize.height(), DrawingAreaLook::Font(), Qt::white, Qt::black),
      shown_(shown),
      hidden_(hidden)
{
    SetPixelLineWidth(kPixelLineWidth);
}

void PageSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text)
{
    // The box must be measured with the font the text is drawn in, or the test would judge another
    // width.
    const QFontMetricsF metrics(font_);
    const QRectF box(double(x), double(y), metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height());
    // A box may touch the edge of either rectangle. If shown_ ends at x = 200, a text 60 wide at x
    // = 150 would end at 210 and is left out.
    if (shown_.contains(box) && !hidden_.intersects(box))
        SvgSurface::TextOut(x, y, text);
}
