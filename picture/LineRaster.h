// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>

// The pixels of a one-pixel line from (x0, y0) towards (x1, y1), the end
// pixel left out, that fall inside [0, width) x [0, height). Every pixel is
// computed from the end points alone, so a line of any length costs no more
// than the size of the area.
void RasterizeLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width, int height,
                   const std::function<void(int x, int y)>& plot);

// The same line on an image of `scale` device pixels per pixel: the pixels
// of the band `thickness` device pixels wide, across the longer axis, centred
// on the segment between the scaled centres of the end pixels, one device
// pixel per step; the scaled end pixel left out. width and height are the
// image's in device pixels; step is the device step from the line's start.
void RasterizeScaledLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, double scale,
                         int thickness, int width, int height,
                         const std::function<void(int x, int y, std::int64_t step)>& plot);

// The one-pixel pen of the picture surfaces, solid or dashed (kDashOn pixels
// drawn, kDashOff left), the end pixel left out: a dash counts the steps
// along the longer axis from the line's start. At a scale the line is as
// thick as one logical pixel and steps by one device pixel, its dashes
// scaled: sharp, where an enlarged picture would step in blocks.
void RasterizePenLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, double scale, bool dashed,
                      int width, int height, const std::function<void(int x, int y)>& plot);

// A line of a pen `penWidth` pixels wide with round caps, on an image of
// `scale` device pixels per pixel: the device pixels whose centres lie
// within half the scaled width of the scaled segment, a centre on the border
// counted below and right of the line; width and height are the image's in
// device pixels. The window and the page draw the selected line so.
void RasterizeWideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, double scale, int penWidth,
                       int width, int height, const std::function<void(int x, int y)>& plot);
