// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LineRaster.h"

#include "DrawingSurface.h"
#include "SegmentClip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using Wide = __int128;

// floor(a / b) for b > 0.
Wide FloorDiv(Wide a, Wide b)
{
    const Wide q = a / b;
    // Division in C++ truncates toward zero, so a negative quotient with a remainder is one too
    // high: -7 / 2 gives -3, and the floor is -4.
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Walks the major axis: step t = 0 .. length-1 moves the major coordinate by
// `dir` from `major0`; the minor coordinate is the nearest pixel to the ideal
// line, halves rounded up.
void Walk(std::int64_t major0, std::int64_t minor0, std::int64_t length, int dir, std::int64_t minorDelta,
          int majorLimit, int minorLimit, const std::function<void(std::int64_t, std::int64_t)>& plot)
{
    // The steps whose major coordinate lies in [0, majorLimit).
    std::int64_t first = 0;
    std::int64_t last = length - 1;
    if (dir > 0) {
        // Steps off the area are skipped by arithmetic, not walked: from major0 = -1000 the first
        // step is 1000. If no step lies inside, first exceeds last and the loop does not run.
        first = std::max<std::int64_t>(first, -major0);
        last = std::min<std::int64_t>(last, majorLimit - 1 - major0);
    } else {
        first = std::max<std::int64_t>(first, major0 - (majorLimit - 1));
        last = std::min<std::int64_t>(last, major0);
    }
    for (std::int64_t t = first; t <= last; ++t) {
        // This is floor(t * minorDelta / length + 1/2) in whole numbers. With length 4 and t = 1,
        // a minorDelta of 2 gives 8 / 8 = 1 and one of -2 gives 0 / 8 = 0, so both halves go up.
        // Differences of 32-bit coordinates can make the product pass 64 bits, hence Wide.
        const Wide offset = FloorDiv(2 * Wide(t) * minorDelta + length, 2 * Wide(length));
        const Wide minor = minor0 + offset;
        // Skips the step without ending the walk, since a slanting line may enter the area later.
        if (minor < 0 || minor >= minorLimit)
            continue;
        plot(major0 + dir * t, static_cast<std::int64_t>(minor));
    }
}

} // namespace

void RasterizeLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height,
                   const std::function<void(int x, int y)>& plot)
{
    // Differences of two 64-bit values that came from 32-bit coordinates stay
    // far inside 64 bits.
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    if (adx == 0 && ady == 0)
        return;
    // Stepping along the longer axis leaves no gaps, as the other coordinate moves by at most one
    // pixel a step; an exact diagonal goes along x.
    if (adx >= ady) {
        Walk(x0, y0, adx, dx > 0 ? 1 : -1, dy, width, height,
             [&](std::int64_t x, std::int64_t y) { plot(static_cast<int>(x), static_cast<int>(y)); });
    } else {
        // Major and minor are swapped here, so the lambda takes y first and hands them back in x,
        // y order.
        Walk(y0, x0, ady, dy > 0 ? 1 : -1, dx, height, width,
             [&](std::int64_t y, std::int64_t x) { plot(static_cast<int>(x), static_cast<int>(y)); });
    }
}

void RasterizeScaledLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, double scale,
                         int thickness, int width, int height,
                         const std::function<void(int x, int y, std::int64_t step)>& plot)
{
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    if (dx == 0 && dy == 0)
        return;
    const bool alongX = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t a0 = alongX ? x0 : y0; // major
    const std::int64_t a1 = alongX ? x1 : y1;
    const std::int64_t b0 = alongX ? y0 : x0; // minor
    const std::int64_t b1 = alongX ? y1 : x1;
    const int majorLimit = alongX ? width : height;
    const int minorLimit = alongX ? height : width;
    const int dir = a1 > a0 ? 1 : -1;

    // The logical pixels a0 .. a1 - dir, as device pixels.
    const double low = dir > 0 ? double(a0) * scale : double(a1 + 1) * scale;
    // Going backwards, the pixels drawn are a1 + 1 to a0, and each reaches to the start of the
    // next. From 5 to 2 at scale 2 these are pixels 3, 4 and 5, which cover device pixels 6 to 11.
    const double high = dir > 0 ? double(a1) * scale : double(a0 + 1) * scale;
    const std::int64_t first = std::max<std::int64_t>(0, std::int64_t(std::floor(low)));
    const std::int64_t last = std::min<std::int64_t>(majorLimit - 1, std::int64_t(std::ceil(high)) - 1);
    if (first > last)
        return;

    const double startMajor = (double(a0) + 0.5) * scale;
    const double startMinor = (double(b0) + 0.5) * scale;
    const double slope = double(b1 - b0) / double(a1 - a0);
    // Taken from the unclipped ends, so that step, and with it the dash pattern, does not shift
    // when part of the line lies outside the image.
    const std::int64_t start = dir > 0 ? std::int64_t(std::floor(low)) : std::int64_t(std::ceil(high)) - 1;
    for (std::int64_t m = first; m <= last; ++m) {
        const double centre = startMinor + slope * ((double(m) + 0.5) - startMajor);
        // The band's first edge is rounded to a whole device pixel. A level line at y = 3 and
        // scale 2 has its centre at 7; with thickness 2 the band starts at floor(6.5) = 6 and
        // fills rows 6 and 7, just those of logical pixel 3.
        const double band = std::floor(centre - thickness / 2.0 + 0.5);
        const std::int64_t step = dir > 0 ? m - start : start - m;
        for (int k = 0; k < thickness; ++k) {
            const double minor = band + k;
            if (minor < 0 || minor >= minorLimit)
                continue;
            if (alongX)
                plot(int(m), int(minor), step);
            else
                plot(int(minor), int(m), step);
        }
    }
}

void RasterizePenLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, double scale, bool dashed,
                      int width, int height, const std::function<void(int x, int y)>& plot)
{
    if (scale == 1.0) {
        RasterizeLine(x0, y0, x1, y1, width, height, [&](int px, int py) {
            // The larger of the two distances is the step along the longer axis. Steps 0 to 3 are
            // drawn, 4 to 6 left out, and 7 starts the next dash.
            const std::int64_t step = std::max(std::abs(px - x0), std::abs(py - y0));
            if (!dashed || step % (kDashOn + kDashOff) < kDashOn)
                plot(px, py);
        });
        return;
    }
    // Dash and gap keep at least one device pixel each, so at small scales neither vanishes and
    // the period is never zero. At scale 2.5 the dash is 10 and the gap 7.5 rounded to 8, a period
    // of 18.
    const std::int64_t dashOn = std::max<std::int64_t>(1, std::llround(kDashOn * scale));
    const std::int64_t dashPeriod = dashOn + std::max<std::int64_t>(1, std::llround(kDashOff * scale));
    RasterizeScaledLine(x0, y0, x1, y1, scale, std::max(1, int(std::lround(scale))), width, height,
                        [&](int px, int py, std::int64_t step) {
                            if (!dashed || step % dashPeriod < dashOn)
                                plot(px, py);
                        });
}

void RasterizeWideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, double scale, int penWidth,
                       int width, int height, const std::function<void(int x, int y)>& plot)
{
    // A line of no length draws nothing, as a QPainter pen draws it.
    if (x0 == x1 && y0 == y1)
        return;
    const double radius = penWidth * scale / 2.0;
    // Only the part that can reach the image, so that a line billions of
    // pixels long keeps the precision of a short one on the same course.
    const double margin = radius + 2;
    // The ends are scaled without the half pixel that RasterizeScaledLine adds, so they lie on
    // pixel corners. An end made by clipping lies further than the radius outside the image, so
    // its round cap cannot show.
    const auto visible = ClipSegment(double(x0) * scale, double(y0) * scale, double(x1) * scale, double(y1) * scale,
                                     -margin, -margin, width + margin, height + margin);
    if (!visible)
        return;
    const double ax = visible->x0;
    const double ay = visible->y0;
    const double dx = visible->x1 - ax;
    const double dy = visible->y1 - ay;
    // The box is limited to the image while still in doubles, before its bounds become ints for
    // the loops.
    const double left = std::max(0.0, std::floor(std::min(ax, ax + dx) - radius));
    const double right = std::min(width - 1.0, std::ceil(std::max(ax, ax + dx) + radius));
    const double top = std::max(0.0, std::floor(std::min(ay, ay + dy) - radius));
    const double bottom = std::min(height - 1.0, std::ceil(std::max(ay, ay + dy) + radius));
    if (left > right || top > bottom)
        return;
    const double lengthSquared = dx * dx + dy * dy;
    const double border = radius * radius;
    for (int py = int(top); py <= int(bottom); ++py)
        for (int px = int(left); px <= int(right); ++px) {
            const double rx = px + 0.5 - ax;
            const double ry = py + 0.5 - ay;
            // The nearest point of the segment, as a fraction of its length; holding it to 0 .. 1
            // makes the caps round. Clipping can leave a single point, for which the division is
            // avoided.
            const double along = lengthSquared > 0 ? std::clamp((rx * dx + ry * dy) / lengthSquared, 0.0, 1.0) : 0.0;
            const double ex = rx - along * dx;
            const double ey = ry - along * dy;
            const double distance = ex * ex + ey * ey;
            // A level line at y = 5 with radius 0.5 is equally far from the centres of rows 4 and
            // 5; only row 5, where ey is positive, is plotted, so the line is one pixel thick and
            // not two.
            if (distance < border || (distance == border && (ey > 0 || (ey == 0 && ex > 0))))
                plot(px, py);
        }
}
