// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// A pixel position in the drawing area. 64-bit, because projecting a 32-bit
// model coordinate can leave the 32-bit range.
struct ScreenPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const ScreenPoint&) const = default;
};
