// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// One line of the wireframe: its start point (n) and its end point (k).
struct ModelLine {
    std::int32_t Xn = 0;
    std::int32_t Yn = 0;
    std::int32_t Zn = 0;
    std::int32_t Xk = 0;
    std::int32_t Yk = 0;
    std::int32_t Zk = 0;

    bool operator==(const ModelLine&) const = default;
};
