// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RgbaSurface.h"

#include <string>
#include <vector>

class PageComparison;
struct WireframeModel;

// The main window's picture of a model for the page: drawn by the window's
// picture routines into RGBA pixels of the size the page's canvas has, at
// the screen's resolution, in the colours of the window's drawing area; the
// texts are left for the page to draw (RgbaSurface::Texts).
class PagePicture {
public:
    // Qt's standard palette, which the window has on a desktop without a
    // theme of its own: the Button colour behind the picture, WindowText for
    // its title.
    static constexpr Color kBackground{239, 239, 239};
    static constexpr Color kText{0, 0, 0};

    // The canvas's size in device pixels, and the device pixels per CSS
    // pixel.
    PagePicture(int deviceWidth, int deviceHeight, double scale);

    // The picture that "Показать все" shows for the model in the view
    // (0 orthogonal, 1 isometric, 2 dimetric; any other draws nothing on the
    // cleared picture, as in the window), with the selected line over it as
    // "Показать линию" draws it when selectedLine is 0..49.
    void Draw(const WireframeModel& model, int viewKind, int selectedLine = -1);
    // The picture "Сравнить с эталоном..." shows, with its legend in the
    // lower right corner, in the view; the picture of the model alone when
    // the reference could not be compared with.
    void DrawComparison(const PageComparison& comparison, int viewKind);

    // The one picture the page's canvas shows, made again when the canvas
    // changes its size or resolution; Last is null before the first.
    static PagePicture& ForCanvas(int deviceWidth, int deviceHeight, double scale);
    static const PagePicture* Last();

    const RgbaSurface& Surface() const { return surface_; }
    // What the page adds to the pixels, as JSON: "origin", the model's
    // origin on the picture as [x, y] (where a narrow screen shows it), and
    // "texts", each as {"x", "y", "text", "background": [r, g, b], "color":
    // [r, g, b]}.
    std::string Json() const;
    // The texts alone, as the JSON array of "texts".
    static std::string TextsJson(const std::vector<RgbaSurface::Text>& texts);

private:
    RgbaSurface surface_;
    std::int32_t originX_ = 0;
    std::int32_t originY_ = 0;
};
