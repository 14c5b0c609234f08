// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LinearProjection.h"

#include "DrawingSurface.h"

#include <algorithm>
#include <utility>

namespace {

// Truncated toward zero as the axonometric formula truncates. Coordinates past
// any screen are held to a range that still fits 64 bits.
std::int64_t Truncate(double value)
{
    constexpr double kLimit = 4.0e18;
    return static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

} // namespace

LinearProjection::LinearProjection(std::string title, const LinearMap& map, const Rotation& turn, double zoom,
                                   double originX, double originY, ScreenPoint shift)
    : title_(std::move(title)),
      map_(map),
      turn_(turn),
      zoom_(zoom),
      originX_(originX),
      originY_(originY),
      shift_(shift)
{
}

std::string LinearProjection::Title() const
{
    return title_;
}

void LinearProjection::DrawAxes(DrawingSurface& surface) const
{
    DrawAxesToOrigin(surface, *this);
}

int LinearProjection::ViewCount() const
{
    return 1;
}

ScreenPoint LinearProjection::Project(int, ModelPoint point) const
{
    const Rotation::Vector turned = turn_.Apply({double(point.X), double(point.Y), double(point.Z)});
    const double X = zoom_ * turned[0];
    const double Y = zoom_ * turned[1];
    const double Z = zoom_ * turned[2];
    const auto& k = map_.scale;
    const auto& r = map_.right;
    const auto& u = map_.up;
    // The axonometric formula's sums in its order: across from the origin X's
    // share, then Y's; upwards Z's share, then X's and Y's. Z's share across
    // is zero there and changes nothing.
    const double across = originX_ + X * k[0] * r[0] + Y * k[1] * r[1] + Z * k[2] * r[2];
    const double height = Z * k[2] * u[2] + X * k[0] * u[0] + Y * k[1] * u[1];
    const double sy = originY_ - height;
    return {Truncate(across) + shift_.x, Truncate(sy) + shift_.y};
}
