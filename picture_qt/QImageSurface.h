// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QtSurface.h"

class QImage;

// Draws into a QImage with exactly the pixels the picture routines promise:
// one-pixel lines come from our own rasteriser (QPainter would add the end
// pixel), wider lines from QPainter with round caps. An image with a device
// pixel ratio above 1 gets the same picture at its resolution: coordinates
// stay logical pixels.
class QImageSurface : public QtSurface {
public:
    QImageSurface(QImage& image, const QFont& font, QColor buttonFace, QColor windowText);

    int Width() const override;
    int Height() const override;

    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;

    void LineTo(std::int64_t x, std::int64_t y) override;
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override;

private:
    void DrawThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);
    void DrawWideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

    QImage& image_;
};
