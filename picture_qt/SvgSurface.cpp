// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SvgSurface.h"

#include "QtPainting.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>

SvgSurface::SvgSurface(QPainter& painter, int width, int height, const QFont& font, QColor buttonFace,
                       QColor windowText)
    : QtSurface(font, buttonFace, windowText),
      painter_(painter),
      width_(width),
      height_(height)
{
}

void SvgSurface::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    if (const auto rect = VisibleRect(left, top, right, bottom))
        painter_.fillRect(*rect, brush_);
}

void SvgSurface::LineTo(std::int64_t x, std::int64_t y)
{
    // The raster surface leaves out the end pixel, so a line of no length
    // draws nothing there; here neither.
    if (x != x_ || y != y_) {
        const bool thin = penWidth_ <= 1;
        const double centre = thin ? 0.5 : 0.0;
        const double margin = penWidth_ + 1.0;
        const QRectF area(-margin, -margin, width_ + 2 * margin, height_ + 2 * margin);
        if (const auto visible =
                ClipToArea(double(x_) + centre, double(y_) + centre, double(x) + centre, double(y) + centre, area)) {
            QPen pen = PainterPen(thin ? Qt::FlatCap : Qt::RoundCap);
            // On a page a picture's pixel is wider than its lines: the dashes
            // keep their lengths in pixels.
            pen.setWidthF(pen.widthF() * pixelLineWidth_);
            if (penDashed_)
                pen.setDashPattern({kDashOn / pen.widthF(), kDashOff / pen.widthF()});
            painter_.setPen(pen);
            painter_.drawLine(*visible);
        }
    }
    MoveTo(x, y);
}

void SvgSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text)
{
    const std::int64_t limit = std::max(width_, height_) * std::int64_t{2};
    if (x < -limit || y < -limit || x > limit || y > limit)
        return;
    DrawOpaqueText(painter_, int(x), int(y), QString::fromStdString(text), font_, brush_, windowText_);
}
