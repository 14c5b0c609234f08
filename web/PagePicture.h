// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RgbaSurface.h"

#include <string>

struct WireframeModel;

// The main window's picture of a model for the page: drawn by the window's
// picture routines into RGBA pixels of the size the page's canvas has, in
// the colours of the window's drawing area; the texts are left for the page
// to draw (RgbaSurface::Texts).
class PagePicture {
public:
    // Qt's standard palette, which the window has on a desktop without a
    // theme of its own: the Button colour behind the picture, WindowText for
    // its title.
    static constexpr Color kBackground{239, 239, 239};
    static constexpr Color kText{0, 0, 0};

    PagePicture(int width, int height);

    // The picture that "Показать все" shows for the model in the view
    // (0 orthogonal, 1 isometric, 2 dimetric; any other draws nothing on the
    // cleared picture, as in the window).
    void Draw(const WireframeModel& model, int viewKind);

    const RgbaSurface& Surface() const { return surface_; }
    // The texts of the picture as a JSON array of {"x", "y", "text",
    // "background": [r, g, b], "color": [r, g, b]}.
    std::string TextsJson() const;

private:
    RgbaSurface surface_;
};
