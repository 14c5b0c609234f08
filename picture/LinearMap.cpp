// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LinearMap.h"

#include <cmath>

LinearMap AxonometricMap(const AxonometricParams& params)
{
    // The axonometric formula subtracts X's share across and X's and Y's shares
    // upwards; adding the negated product gives the same double.
    return {{params.kx, params.ky, params.kz},
            {-std::cos(params.alpha), std::cos(params.beta), 0.0},
            {-std::sin(params.alpha), -std::sin(params.beta), 1.0}};
}
