// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrawingSurface.h"

#include <string>
#include <string_view>

// The picture routines' surface that writes SVG text itself, for the page in
// a browser, which has no Qt: the lines as the window's SVG has them, each
// one-pixel line from the centre of its first pixel to the centre of its end
// pixel, dashes kDashOn and kDashOff long. A text is written with the
// window's font and colour at its place; without the font's measures its
// box is left out, so lines under a text show through it.
class SvgTextSurface : public DrawingSurface {
public:
    SvgTextSurface(int width, int height, Color buttonFace, Color windowText);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    Color ButtonFace() const override { return buttonFace_; }

    void SetBrushColor(Color color) override { brush_ = color; }
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;

    void SetPenColor(Color color) override { pen_ = color; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    void SetPenDashed(bool dashed) override { penDashed_ = dashed; }
    void MoveTo(std::int64_t x, std::int64_t y) override;
    void LineTo(std::int64_t x, std::int64_t y) override;
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override;

    // The whole file, one unit to a pixel, under the title.
    std::string Document(std::string_view title) const;

private:
    int width_;
    int height_;
    Color buttonFace_;
    Color windowText_;
    Color brush_;
    Color pen_;
    int penWidth_ = 1;
    bool penDashed_ = false;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
    std::string body_;
};
