#include "LineRaster.h"

#include <algorithm>

namespace {

using Wide = __int128;

// floor(a / b) for b > 0.
Wide FloorDiv(Wide a, Wide b)
{
    const Wide q = a / b;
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
        first = std::max<std::int64_t>(first, -major0);
        last = std::min<std::int64_t>(last, majorLimit - 1 - major0);
    } else {
        first = std::max<std::int64_t>(first, major0 - (majorLimit - 1));
        last = std::min<std::int64_t>(last, major0);
    }
    for (std::int64_t t = first; t <= last; ++t) {
        const Wide offset = FloorDiv(2 * Wide(t) * minorDelta + length, 2 * Wide(length));
        const Wide minor = minor0 + offset;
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
    if (adx >= ady) {
        Walk(x0, y0, adx, dx > 0 ? 1 : -1, dy, width, height,
             [&](std::int64_t x, std::int64_t y) { plot(static_cast<int>(x), static_cast<int>(y)); });
    } else {
        Walk(y0, x0, ady, dy > 0 ? 1 : -1, dx, height, width,
             [&](std::int64_t y, std::int64_t x) { plot(static_cast<int>(x), static_cast<int>(y)); });
    }
}
