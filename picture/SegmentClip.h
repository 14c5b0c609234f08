// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

struct ClippedSegment {
    double x0;
    double y0;
    double x1;
    double y1;
};

// The part of a segment inside [left, right] x [top, bottom] (Liang-Barsky),
// or nothing when it misses the rectangle. Keeps painters away from the
// coordinates billions of pixels away that a model can produce.
std::optional<ClippedSegment> ClipSegment(double x0, double y0, double x1, double y1, double left, double top,
                                          double right, double bottom);
