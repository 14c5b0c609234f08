// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AxonometricProjection.h"

#include "DrawingSurface.h"

#include <cmath>
#include <utility>

namespace {

// Turns model points into screen points for a view with slanted X and Y axes. ProjectPoint
// computes the sines and cosines on each call, while AxonometricProjection keeps those from its
// constructor; both use one formula, so equal parameters give equal points.
ScreenPoint Project(const AxonometricParams& k, double cosAlpha, double sinAlpha, double cosBeta, double sinBeta,
                    std::int32_t originX, std::int32_t originY, ModelPoint p)
{
    const double X = p.X;
    const double Y = p.Y;
    const double Z = p.Z;
    // X moves the point left and Y moves it right. With kIsometricParams and origin (400,200), the
    // point (100,0,0) gives about 328.99, truncated to 328.
    const double sx = static_cast<double>(originX) - X * k.kx * cosAlpha + Y * k.ky * cosBeta;
    // Screen y grows downward, so Z is subtracted. The same point gives about 240.999, which
    // becomes 240, not 241.
    const double sy = static_cast<double>(originY) - (Z * k.kz - X * k.kx * sinAlpha - Y * k.ky * sinBeta);
    // |sx|, |sy| stay below 2^34, so the truncated values fit in 64 bits.
    return {static_cast<std::int64_t>(sx), static_cast<std::int64_t>(sy)};
}

} // namespace

ScreenPoint ProjectPoint(const AxonometricParams& params, std::int32_t originX, std::int32_t originY, ModelPoint point)
{
    return Project(params, std::cos(params.alpha), std::sin(params.alpha), std::cos(params.beta), std::sin(params.beta),
                   originX, originY, point);
}

AxonometricProjection::AxonometricProjection(std::string title, const AxonometricParams& params, std::int32_t originX,
                                             std::int32_t originY)
    : title_(std::move(title)),
      params_(params),
      originX_(originX),
      originY_(originY),
      cosAlpha_(std::cos(params.alpha)),
      sinAlpha_(std::sin(params.alpha)),
      cosBeta_(std::cos(params.beta)),
      sinBeta_(std::sin(params.beta))
{
}

std::string AxonometricProjection::Title() const
{
    return title_;
}

void AxonometricProjection::DrawAxes(DrawingSurface& surface) const
{
    DrawAxesToOrigin(surface, *this);
}

int AxonometricProjection::ViewCount() const
{
    return 1;
}

ScreenPoint AxonometricProjection::Project(int, ModelPoint point) const
{
    // The leading :: picks the free function; the view number is unused, as there is one view.
    return ::Project(params_, cosAlpha_, sinAlpha_, cosBeta_, sinBeta_, originX_, originY_, point);
}
