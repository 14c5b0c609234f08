// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QImageSurface.h"

#include "LineRaster.h"
#include "QtPainting.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

QImageSurface::QImageSurface(QImage& image, const QFont& font, QColor buttonFace, QColor windowText)
    : QtSurface(font, buttonFace, windowText),
      image_(image)
{
}

int QImageSurface::Width() const
{
    return int(image_.width() / image_.devicePixelRatio());
}

int QImageSurface::Height() const
{
    return int(image_.height() / image_.devicePixelRatio());
}

void QImageSurface::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    if (const auto rect = VisibleRect(left, top, right, bottom)) {
        QPainter painter(&image_);
        painter.fillRect(*rect, brush_);
    }
}

void QImageSurface::LineTo(std::int64_t x, std::int64_t y)
{
    if (penWidth_ <= 1) {
        DrawThinLine(x_, y_, x, y);
    } else {
        DrawWideLine(x_, y_, x, y);
    }
    MoveTo(x, y);
}

// Both pens are the program's own rasteriser (LineRaster), so that the page
// in a browser draws the same pixels.
void QImageSurface::DrawThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    const QRgb rgb = pen_.rgb();
    // Once for the line: scanLine would check for sharing at every pixel.
    uchar* const bits = image_.bits();
    const qsizetype bytesPerLine = image_.bytesPerLine();
    RasterizePenLine(x0, y0, x1, y1, image_.devicePixelRatio(), penDashed_, image_.width(), image_.height(),
                     [&](int px, int py) { reinterpret_cast<QRgb*>(bits + py * bytesPerLine)[px] = rgb; });
}

void QImageSurface::DrawWideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    const QRgb rgb = pen_.rgb();
    uchar* const bits = image_.bits();
    const qsizetype bytesPerLine = image_.bytesPerLine();
    RasterizeWideLine(x0, y0, x1, y1, image_.devicePixelRatio(), penWidth_, image_.width(), image_.height(),
                      [&](int px, int py) { reinterpret_cast<QRgb*>(bits + py * bytesPerLine)[px] = rgb; });
}

void QImageSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text)
{
    // Text far off the image is not drawn at all; QPainter takes int coordinates.
    const std::int64_t limit = 1 << 20;
    if (x < -limit || y < -limit || x > limit || y > limit)
        return;
    QPainter painter(&image_);
    DrawOpaqueText(painter, int(x), int(y), QString::fromStdString(text), font_, brush_, windowText_);
}
