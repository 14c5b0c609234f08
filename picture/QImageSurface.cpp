/*
 * Draws fills, lines and texts straight into a QImage that the caller owns and must keep alive as
 * long as the surface. The current position links the line calls: MoveTo sets it, and LineTo draws
 * from it and moves it on, so successive LineTo calls form a connected path. Thin lines are
 * written into the image's memory pixel by pixel, while fills, wide lines and texts each open a
 * short-lived QPainter.
 */
#include "QImageSurface.h"

#include "LineRaster.h"
#include "QtPainting.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

QImageSurface::QImageSurface(QImage& image, const QFont& font, QColor buttonFace, QColor windowText)
    : QtSurface(font, buttonFace, windowText),
      image_(image)
{
}

int QImageSurface::Width() const
{
    return image_.width();
}

int QImageSurface::Height() const
{
    return image_.height();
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
        // Pixels are stored below as whole QRgb values, so the image needs a 32-bit format.
        const QRgb rgb = pen_.rgb();
        const std::int64_t x0 = x_;
        const std::int64_t y0 = y_;
        const bool dashed = penDashed_;
        RasterizeLine(x_, y_, x, y, Width(), Height(), [&](int px, int py) {
            // One pixel per step along the longer axis: the step is the
            // distance from the start along it.
            const std::int64_t step = std::max(std::abs(px - x0), std::abs(py - y0));
            // Counted from the line's true start, so clipping does not shift the pattern. With 4
            // on and 2 off, say, steps 0 to 3 are painted, 4 and 5 skipped, and 6 is painted
            // again.
            if (!dashed || step % (kDashOn + kDashOff) < kDashOn)
                reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = rgb;
        });
    } else {
        DrawWideLine(x_, y_, x, y);
    }
    MoveTo(x, y);
}

void QImageSurface::DrawWideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    QPainter painter(&image_);
    painter.setPen(PainterPen(Qt::RoundCap));
    // The margin of one pen width keeps lines whose centre runs just outside the image but whose
    // edge shows. For a pen of 3 on an image 200 wide, x may run from -3 to 203.
    const QRectF area(-penWidth_, -penWidth_, Width() + 2.0 * penWidth_, Height() + 2.0 * penWidth_);
    const bool inside = area.contains(QPointF(x0, y0)) && area.contains(QPointF(x1, y1));
    // Inside the area the ends fit an int. Otherwise only the clipped part is drawn, or nothing if
    // the line misses the area.
    if (inside) {
        painter.drawLine(QPoint(int(x0), int(y0)), QPoint(int(x1), int(y1)));
    } else if (const auto visible = ClipToArea(double(x0), double(y0), double(x1), double(y1), area)) {
        painter.drawLine(*visible);
    }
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
