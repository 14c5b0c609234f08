// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelLine.h"

#include <compare>
#include <cstdint>

// A line of a model as a set of two points: a line and its reverse give the
// same Segment, so models can be compared whatever the direction of a line.
class Segment {
public:
    explicit Segment(const ModelLine& line);

    bool IsPoint() const;

    auto operator<=>(const Segment&) const = default;

private:
    struct Point {
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t z = 0;
        auto operator<=>(const Point&) const = default;
    };

    Point low_;
    Point high_;
};
