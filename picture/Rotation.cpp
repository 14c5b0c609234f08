// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rotation.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// Cosine and sine, exact at multiples of 90 degrees.
std::pair<double, double> CosSin(double degrees)
{
    const double quarters = degrees / 90.0;
    // Whole quarters take their values from the table, because std::cos of a rounded pi / 2 is not
    // exactly 0.
    if (quarters == std::round(quarters)) {
        // The remainder can be negative, so 4 is added before the final modulo. For -90 degrees,
        // -1 + 4 = 3 selects cosine 0 and sine -1.
        switch (static_cast<long long>(std::fmod(quarters, 4.0) + 4.0) % 4) {
        case 0:
            return {1.0, 0.0};
        case 1:
            return {0.0, 1.0};
        case 2:
            return {-1.0, 0.0};
        default:
            return {0.0, -1.0};
        }
    }
    const double radians = degrees * (std::numbers::pi / 180.0);
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

Rotation::Rotation() : rows_{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}
{
}

Rotation Rotation::About(const Vector& axis, double degrees)
{
    // Rodrigues: c I + s [axis]x + (1 - c) axis axis^T.
    const auto [c, s] = CosSin(degrees);
    // The axis is used as given, so it must already have length 1, or the matrix would distort the
    // model. A turn of 90 degrees about (0, 0, 1) takes (1, 0, 0) to (0, 1, 0).
    const auto [x, y, z] = axis;
    const double t = 1.0 - c;
    Rotation r;
    r.rows_ = {{{c + t * x * x, t * x * y - s * z, t * x * z + s * y},
                {t * y * x + s * z, c + t * y * y, t * y * z - s * x},
                {t * z * x - s * y, t * z * y + s * x, c + t * z * z}}};
    return r;
}

Rotation Rotation::Then(const Rotation& next) const
{
    // The matrix of the next turn stands on the left, because Apply multiplies column vectors:
    // a.Then(b) applies a first. Swapping the factors would reverse the order of the turns.
    Rotation product;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            product.rows_[i][j] =
                next.rows_[i][0] * rows_[0][j] + next.rows_[i][1] * rows_[1][j] + next.rows_[i][2] * rows_[2][j];
    return product;
}

Rotation::Vector Rotation::Apply(const Vector& v) const
{
    Vector out;
    for (int i = 0; i < 3; ++i)
        out[i] = rows_[i][0] * v[0] + rows_[i][1] * v[1] + rows_[i][2] * v[2];
    return out;
}
