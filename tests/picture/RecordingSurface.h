// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrawingSurface.h"

#include <string>
#include <vector>

// A surface that draws nothing and keeps every call as one line of text, such
// as "PenColor 0,0,255" or "LineTo 500,200", so a test compares the whole
// sequence at once and a failure shows where it went astray.
class RecordingSurface : public DrawingSurface {
public:
    explicit RecordingSurface(int width = 640, int height = 480, Color buttonFace = {240, 240, 240});

    int Width() const override;
    int Height() const override;
    Color ButtonFace() const override;

    void SetBrushColor(Color color) override;
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;

    void SetPenColor(Color color) override;
    void SetPenWidth(int width) override;
    void SetPenDashed(bool dashed) override;
    void MoveTo(std::int64_t x, std::int64_t y) override;
    void LineTo(std::int64_t x, std::int64_t y) override;
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override;

    std::vector<std::string> calls;

private:
    int width_;
    int height_;
    Color buttonFace_;
};
