// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"

#include <cstdint>
#include <string>

// What the picture routines draw on: the drawing area of the main window, an
// off-screen image, or a recorder in the tests. Pixel coordinates, x to the
// right and y downwards; pen and brush stay set until changed.
inline constexpr int kDashOn = 4;
inline constexpr int kDashOff = 3;

class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The background colour of the window, used to clear the picture.
    virtual Color ButtonFace() const = 0;

    virtual void SetBrushColor(Color color) = 0;
    // Fills [left, right) x [top, bottom) with the brush colour.
    virtual void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) = 0;

    virtual void SetPenColor(Color color) = 0;
    virtual void SetPenWidth(int width) = 0;
    // A dashed pen draws kDashOn pixels, leaves kDashOff, and so on from the
    // start of each line.
    virtual void SetPenDashed(bool dashed) = 0;
    virtual void MoveTo(std::int64_t x, std::int64_t y) = 0;
    // Draws from the current position to (x, y) without the end pixel; (x, y)
    // becomes the current position.
    virtual void LineTo(std::int64_t x, std::int64_t y) = 0;
    // Text with its top-left corner at (x, y), on the brush colour.
    virtual void TextOut(std::int64_t x, std::int64_t y, const std::string& text) = 0;
};
