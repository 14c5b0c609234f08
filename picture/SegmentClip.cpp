// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SegmentClip.h"

#include <algorithm>

// Narrows a parameter interval [t0, t1], at first the whole segment, against the left, right, top
// and bottom edges in turn. What remains gives the clipped ends, in the segment's own direction.
std::optional<ClippedSegment> ClipSegment(double x0, double y0, double x1, double y1, double left, double top,
                                          double right, double bottom)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p enters across the edge: x from 0 to 10 with left at 5 gives -5 / -10,
        // raising t0 to 0.5.
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return ClippedSegment{x0 + t0 * dx, y0 + t0 * dy, x0 + t1 * dx, y0 + t1 * dy};
}
