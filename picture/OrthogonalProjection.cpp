// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OrthogonalProjection.h"

#include "DrawingSurface.h"

// The 32-bit origin is stored in 64-bit members, so the sums in DrawAxes and Project are done in
// 64 bits and cannot overflow.
OrthogonalProjection::OrthogonalProjection(std::int32_t originX, std::int32_t originY)
    : originX_(originX),
      originY_(originY)
{
}

std::string OrthogonalProjection::Title() const
{
    return "Orto";
}

void OrthogonalProjection::DrawAxes(DrawingSurface& surface) const
{
    surface.MoveTo(originX_ - 100, originY_);
    surface.LineTo(originX_ + 100, originY_);
    surface.MoveTo(originX_, originY_ - 100);
    surface.LineTo(originX_, originY_ + 100);
}

int OrthogonalProjection::ViewCount() const
{
    return 3;
}

ScreenPoint OrthogonalProjection::Project(int view, ModelPoint p) const
{
    // With the origin at (200, 150), the point (10, 20, 30) lands at (190, 170) in Plan, (190,
    // 120) in Front and (220, 120) in the side view.
    switch (view) {
    case Plan:
        return {originX_ - p.X, originY_ + p.Y};
    case Front:
        return {originX_ - p.X, originY_ - p.Z};
    default:
        return {originX_ + p.Y, originY_ - p.Z};
    }
}
