// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SvgSurface.h"

// A picture's surface on a printed page: white paper, black text, and lines
// as fine as on paper, however large a pixel of the picture is there.
class PageSurface : public SvgSurface {
public:
    // Whether the surface draws the texts it is given. The picture's one
    // text, its title 110 pixels above the origin, has no room above the
    // model in a landscape frame; the page sets it in a box of its own.
    enum class Texts { Drawn, LeftOut };

    // A pixel of the picture is millimetresPerPixel millimetres, the unit
    // the painter draws in.
    PageSurface(QPainter& painter, QSize pictureSize, double millimetresPerPixel, Texts texts);

    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override;

private:
    Texts texts_;
};
