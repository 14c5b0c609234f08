// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrawingSurface.h"

#include <cstdint>
#include <string>

// A surface that draws everything but the texts: the window's picture as
// the page's core gives it, whose texts the page draws with the browser's
// fonts.
class WithoutText : public DrawingSurface {
public:
    explicit WithoutText(DrawingSurface& surface) : surface_(surface) {}

    int Width() const override { return surface_.Width(); }
    int Height() const override { return surface_.Height(); }
    Color ButtonFace() const override { return surface_.ButtonFace(); }
    void SetBrushColor(Color color) override { surface_.SetBrushColor(color); }
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override
    {
        surface_.FillRect(left, top, right, bottom);
    }
    void SetPenColor(Color color) override { surface_.SetPenColor(color); }
    void SetPenWidth(int width) override { surface_.SetPenWidth(width); }
    void SetPenDashed(bool dashed) override { surface_.SetPenDashed(dashed); }
    void MoveTo(std::int64_t x, std::int64_t y) override { surface_.MoveTo(x, y); }
    void LineTo(std::int64_t x, std::int64_t y) override { surface_.LineTo(x, y); }
    void TextOut(std::int64_t, std::int64_t, const std::string&) override {}

private:
    DrawingSurface& surface_;
};
