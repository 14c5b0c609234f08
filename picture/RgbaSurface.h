// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrawingSurface.h"

#include <cstdint>
#include <string>
#include <vector>

// Draws into a plain buffer of RGBA bytes, row by row from the top, four
// bytes a pixel, alpha always 255: the picture for a page in a browser,
// which has no Qt. One-pixel lines have the window's pixels (the same
// rasteriser), also at `scale` device pixels per pixel, as the window draws
// on a high-resolution screen: coordinates stay logical pixels. Text needs a
// font, which the buffer has not: the surface keeps each text with its
// place and colours, and whoever shows the buffer draws them on top with the
// fonts at hand.
class RgbaSurface : public DrawingSurface {
public:
    struct Text {
        std::int64_t x = 0;
        std::int64_t y = 0;
        std::string text;
        // The box behind the text, and the letters.
        Color background;
        Color color;

        bool operator==(const Text&) const = default;
    };

    // The buffer's size in device pixels.
    RgbaSurface(int deviceWidth, int deviceHeight, Color buttonFace, Color windowText, double scale = 1.0);

    int Width() const override { return int(deviceWidth_ / scale_); }
    int Height() const override { return int(deviceHeight_ / scale_); }
    Color ButtonFace() const override { return buttonFace_; }

    void SetBrushColor(Color color) override { brush_ = color; }
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;

    void SetPenColor(Color color) override { pen_ = color; }
    void SetPenWidth(int width) override { penWidth_ = width; }
    void SetPenDashed(bool dashed) override { penDashed_ = dashed; }
    void MoveTo(std::int64_t x, std::int64_t y) override;
    void LineTo(std::int64_t x, std::int64_t y) override;
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override;

    int DeviceWidth() const { return deviceWidth_; }
    int DeviceHeight() const { return deviceHeight_; }
    double Scale() const { return scale_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // For whoever adds another picture to these pixels.
    std::vector<std::uint8_t>& Pixels() { return pixels_; }
    // The texts in the order they were drawn; ClearTexts forgets them, for a
    // new picture.
    const std::vector<Text>& Texts() const { return texts_; }
    void ClearTexts() { texts_.clear(); }

private:
    void Plot(int x, int y, Color color);
    void DrawThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
    void DrawWideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

    int deviceWidth_;
    int deviceHeight_;
    double scale_;
    Color buttonFace_;
    Color windowText_;
    std::vector<std::uint8_t> pixels_;
    std::vector<Text> texts_;
    Color brush_;
    Color pen_;
    int penWidth_ = 1;
    bool penDashed_ = false;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
};
