// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// An RGB colour of eight bits a channel, black by default and compared channel by channel, with
// constants for the lines.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Color&) const = default;
};

inline constexpr Color kLineColor{255, 0, 0};
inline constexpr Color kSelectedLineColor{0, 128, 0};
inline constexpr Color kAxisColor{0, 0, 255};
