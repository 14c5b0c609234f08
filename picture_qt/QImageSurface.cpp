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

// One-pixel lines leave out their end pixel. On a high-resolution image the
// line is as thick as one logical pixel and steps by one device pixel: sharp,
// where an enlarged picture would step in blocks.
void QImageSurface::DrawThinLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    const QRgb rgb = pen_.rgb();
    const double scale = image_.devicePixelRatio();
    const bool dashed = penDashed_;
    // Once for the line: scanLine would check for sharing at every pixel.
    uchar* const bits = image_.bits();
    const qsizetype bytesPerLine = image_.bytesPerLine();
    const auto pixel = [&](int px, int py) -> QRgb& { return reinterpret_cast<QRgb*>(bits + py * bytesPerLine)[px]; };
    if (scale == 1.0) {
        RasterizeLine(x0, y0, x1, y1, image_.width(), image_.height(), [&](int px, int py) {
            // One pixel per step along the longer axis: the step is the
            // distance from the start along it.
            const std::int64_t step = std::max(std::abs(px - x0), std::abs(py - y0));
            if (!dashed || step % (kDashOn + kDashOff) < kDashOn)
                pixel(px, py) = rgb;
        });
        return;
    }
    const std::int64_t dashOn = std::max<std::int64_t>(1, std::llround(kDashOn * scale));
    const std::int64_t dashPeriod = dashOn + std::max<std::int64_t>(1, std::llround(kDashOff * scale));
    RasterizeScaledLine(x0, y0, x1, y1, scale, std::max(1, int(std::lround(scale))), image_.width(), image_.height(),
                        [&](int px, int py, std::int64_t step) {
                            if (!dashed || step % dashPeriod < dashOn)
                                pixel(px, py) = rgb;
                        });
}

// Drawn by the program's own rasteriser, as the one-pixel lines are, so
// that the page in a browser draws the same pixels.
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
