// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtSurface.h"

#include "QtPainting.h"

#include <algorithm>

// Keeps the drawing state that subclasses read when they paint: setters and MoveTo only store
// values, and nothing is drawn here. PainterPen turns that state into a QPen, and VisibleRect cuts
// a rectangle to the surface.
QtSurface::QtSurface(const QFont& font, QColor buttonFace, QColor windowText)
    : font_(font),
      buttonFace_(buttonFace),
      windowText_(windowText),
      brush_(buttonFace),
      pen_(Qt::black)
{
}

Color QtSurface::ButtonFace() const
{
    return FromQColor(buttonFace_);
}

void QtSurface::SetBrushColor(Color color)
{
    brush_ = ToQColor(color);
}

void QtSurface::SetPenColor(Color color)
{
    pen_ = ToQColor(color);
}

void QtSurface::SetPenWidth(int width)
{
    penWidth_ = width;
}

void QtSurface::SetPenDashed(bool dashed)
{
    penDashed_ = dashed;
}

QPen QtSurface::PainterPen(Qt::PenCapStyle thinCap) const
{
    const bool thin = penWidth_ <= 1;
    QPen pen(pen_, thin ? 1 : penWidth_, Qt::SolidLine, thin ? thinCap : Qt::RoundCap, Qt::RoundJoin);
    if (penDashed_) {
        // Qt measures dashes in pen widths.
        const double width = thin ? 1.0 : penWidth_;
        // Dividing keeps the dash length in pixels: for a pen 3 wide, Qt multiplies the third back
        // by 3.
        pen.setDashPattern({kDashOn / width, kDashOff / width});
    }
    return pen;
}

void QtSurface::MoveTo(std::int64_t x, std::int64_t y)
{
    x_ = x;
    y_ = y;
}

std::optional<QRect> QtSurface::VisibleRect(std::int64_t left, std::int64_t top, std::int64_t right,
                                            std::int64_t bottom) const
{
    // Clamped while still 64-bit, so the casts to int below cannot overflow. On a width of 100,
    // -20 to 30 becomes 0 to 30, and 150 to 200 becomes 100 to 100, which is empty.
    const std::int64_t l = std::clamp<std::int64_t>(left, 0, Width());
    const std::int64_t t = std::clamp<std::int64_t>(top, 0, Height());
    const std::int64_t r = std::clamp<std::int64_t>(right, 0, Width());
    const std::int64_t b = std::clamp<std::int64_t>(bottom, 0, Height());
    if (l >= r || t >= b)
        return std::nullopt;
    return QRect(int(l), int(t), int(r - l), int(b - t));
}
