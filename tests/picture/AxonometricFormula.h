// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AxonometricParams.h"
#include "Projection.h"
#include "ScreenPoint.h"

#include <cmath>
#include <cstdint>

// The isometric and dimetric picture's point as its formula is written, for
// the tests to hold the program's projection against: in double precision,
// products left to right, the origin converted from its integer, each result
// truncated toward zero.
//   sx = originX - X*kx*cos(alpha) + Y*ky*cos(beta)
//   sy = originY - (Z*kz - X*kx*sin(alpha) - Y*ky*sin(beta))
inline ScreenPoint AxonometricFormula(const AxonometricParams& k, std::int32_t originX, std::int32_t originY,
                                      ModelPoint p)
{
    const double X = p.X;
    const double Y = p.Y;
    const double Z = p.Z;
    const double sx = static_cast<double>(originX) - X * k.kx * std::cos(k.alpha) + Y * k.ky * std::cos(k.beta);
    const double sy =
        static_cast<double>(originY) - (Z * k.kz - X * k.kx * std::sin(k.alpha) - Y * k.ky * std::sin(k.beta));
    return {static_cast<std::int64_t>(sx), static_cast<std::int64_t>(sy)};
}
