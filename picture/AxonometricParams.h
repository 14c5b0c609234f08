// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Scale factors and the angles of the X and Y axes below the horizontal, in
// radians. The angles were converted with pi taken as 3.1415, and pictures
// that students hand in depend on those exact values, so they are literals.
struct AxonometricParams {
    double kx;
    double ky;
    double kz;
    double alpha;
    double beta;
};

inline constexpr AxonometricParams kIsometricParams{0.82, 0.82, 0.82, 0.5235833333333333, 0.5235833333333333};
inline constexpr AxonometricParams kDimetricParams{0.97, 0.47, 0.97, 0.0, 0.785375};
