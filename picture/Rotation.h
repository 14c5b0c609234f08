// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// A turn of the model in space: a 3 x 3 matrix applied to the model's
// coordinates before a LinearMap draws them.
class Rotation {
public:
    using Vector = std::array<double, 3>;

    // No turn at all: every coordinate comes out exactly as it went in.
    Rotation();

    // A right-handed turn about the unit axis (anticlockwise when the axis
    // points at the viewer). Whole quarter turns are exact, so a model turned
    // by them keeps its whole coordinates and its pixels.
    static Rotation About(const Vector& axis, double degrees);

    // This turn, then the next one.
    Rotation Then(const Rotation& next) const;

    Vector Apply(const Vector& v) const;

private:
    std::array<Vector, 3> rows_;
};
