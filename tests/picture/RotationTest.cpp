// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

void ExpectNear(const Rotation::Vector& actual, const Rotation::Vector& expected)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-12) << "component " << i;
}

TEST(Rotation, QuarterTurnsAreExact)
{
    const Rotation::Vector p{40, -10, 7};
    EXPECT_EQ(Rotation().Apply(p), p);
    EXPECT_EQ(Rotation::About({0, 0, 1}, 90).Apply(p), (Rotation::Vector{10, 40, 7}));
    EXPECT_EQ(Rotation::About({0, 0, 1}, -90).Apply(p), (Rotation::Vector{-10, -40, 7}));
    EXPECT_EQ(Rotation::About({0, 0, 1}, 180).Apply(p), (Rotation::Vector{-40, 10, 7}));
    EXPECT_EQ(Rotation::About({0, 0, 1}, 450).Apply(p), (Rotation::Vector{10, 40, 7}));
    EXPECT_EQ(Rotation::About({-1, 0, 0}, 90).Apply(p), (Rotation::Vector{40, 7, 10}));
    EXPECT_EQ(Rotation::About({0.6, 0.8, 0}, 0).Apply(p), p);
}

TEST(Rotation, TurnsRightHandedAndComposesInOrder)
{
    const double c = std::cos(std::numbers::pi / 6);
    const double s = std::sin(std::numbers::pi / 6);
    // Anticlockwise about an axis pointing at the viewer.
    ExpectNear(Rotation::About({0, 0, 1}, 30).Apply({1, 0, 0}), {c, s, 0});
    ExpectNear(Rotation::About({1, 0, 0}, 30).Apply({0, 1, 0}), {0, c, s});
    // First about Z, then about X: X goes to Y, then Y up to Z.
    ExpectNear(Rotation::About({0, 0, 1}, 90).Then(Rotation::About({1, 0, 0}, 90)).Apply({1, 0, 0}), {0, 0, 1});
    ExpectNear(Rotation::About({1, 0, 0}, 90).Then(Rotation::About({0, 0, 1}, 90)).Apply({1, 0, 0}), {0, 1, 0});
    // About a slanting axis, turns add up.
    const Rotation::Vector axis{0.48, 0.6, 0.64};
    ExpectNear(Rotation::About(axis, 25).Then(Rotation::About(axis, 47)).Apply({3, -4, 12}),
               Rotation::About(axis, 72).Apply({3, -4, 12}));
}

} // namespace
