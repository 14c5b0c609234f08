// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AxonometricParams.h"

#include <array>

// A parallel projection of the model onto the screen, any linear map of X, Y
// and Z: model axis j is drawn scale[j] times its length, one unit of it
// going right[j] pixels to the right and up[j] pixels up. As a 2 x 3 matrix
// the entries are scale[j] * right[j] and scale[j] * up[j]; the factors are
// kept apart so that a point is projected with the products in the order
// the axonometric formula takes them, and gets its pixels.
struct LinearMap {
    std::array<double, 3> scale;
    std::array<double, 3> right;
    std::array<double, 3> up;
};

// The main window's isometric or dimetric picture: X and Y running down to
// the sides at the angles alpha and beta, Z straight up.
LinearMap AxonometricMap(const AxonometricParams& params);

// The three views of OrthogonalProjection, each alone. The front view sees X
// to the left and Z up, the plan X to the left and Y down, the side view (the
// view from the left, placed right of the front view) Y to the right and Z up.
inline constexpr LinearMap kFrontMap{{1, 1, 1}, {-1, 0, 0}, {0, 0, 1}};
inline constexpr LinearMap kPlanMap{{1, 1, 1}, {-1, 0, 0}, {0, -1, 0}};
inline constexpr LinearMap kSideMap{{1, 1, 1}, {0, 1, 0}, {0, 0, 1}};
