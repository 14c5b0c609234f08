#pragma once

#include <cstdint>
#include <functional>

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1), the end
// pixel left out, that fall inside [0, width) x [0, height). Every pixel is
// computed from the end points alone, so a line of any length costs no more
// than the size of the area.
void RasterizeLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height,
                   const std::function<void(int x, int y)>& plot);
