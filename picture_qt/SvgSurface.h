// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QtSurface.h"

class QPainter;

// The picture routines' surface over a QPainter, for vector output such as
// SVG: the same picture as the drawing area's, as lines and text instead of
// pixels. A one-pixel line runs from the centre of its first pixel to the
// centre of its end pixel.
class SvgSurface : public QtSurface {
public:
    SvgSurface(QPainter& painter, int width, int height, const QFont& font, QColor buttonFace, QColor windowText);

    int Width() const override { return width_; }
    int Height() const override { return height_; }

    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;

    void LineTo(std::int64_t x, std::int64_t y) override;
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override;

    // How wide a line of one pixel is drawn, in the painter's units: a pixel
    // in a file, thinner on a printed page, where a pixel is a millimetre.
    void SetPixelLineWidth(double width) { pixelLineWidth_ = width; }

private:
    QPainter& painter_;
    int width_;
    int height_;
    double pixelLineWidth_ = 1.0;
};
