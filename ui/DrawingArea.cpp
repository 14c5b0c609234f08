// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingArea.h"

#include "DrawingAreaLook.h"

#include <QPaintEvent>
#include <QPainter>

// Keeps the picture as a list of drawing functions with an optional legend, and renders them into
// an image that painting only copies. showPicture starts the list anew and addToPicture extends
// it; both then schedule a repaint. The image is a mutable cache, so even the const image() may
// rebuild it through redraw when it no longer fits the widget.
DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingArea::showPicture(Drawing drawing, Drawing legend)
{
    drawings_.clear();
    drawings_.push_back(std::move(drawing));
    legend_ = std::move(legend);
    redraw();
    update();
}

void DrawingArea::addToPicture(Drawing drawing)
{
    drawings_.push_back(std::move(drawing));
    // A new drawing belongs beneath the legend, so with one everything is replayed; otherwise it
    // goes straight onto the existing pixels.
    if (legend_ || imageIsStale()) {
        redraw();
    } else {
        QImageSurface surface = DrawingAreaLook::SurfaceOver(image_);
        drawings_.back()(surface);
    }
    update();
}

void DrawingArea::drawAgain(DrawingSurface& surface) const
{
    drawWithoutLegend(surface);
    drawLegend(surface);
}

void DrawingArea::drawWithoutLegend(DrawingSurface& surface) const
{
    for (const Drawing& drawing : drawings_)
        drawing(surface);
}

void DrawingArea::drawLegend(DrawingSurface& surface) const
{
    if (legend_)
        legend_(surface);
}

const QImage& DrawingArea::image() const
{
    if (imageIsStale())
        redraw();
    return image_;
}

bool DrawingArea::imageIsStale() const
{
    const qreal ratio = devicePixelRatioF();
    // Counted in device pixels: a 600 x 400 area at ratio 1.5 needs a 900 x 600 image. The
    // rounding must match redraw's, or the image could stay stale after every redraw.
    return image_.isNull() || image_.devicePixelRatio() != ratio || image_.size() != (QSizeF(size()) * ratio).toSize();
}

// Everything drawn so far, from the background up: cheap next to what a
// command does before it draws, so a resize may draw it at every step.
void DrawingArea::redraw() const
{
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (image_.size() != device || image_.devicePixelRatio() != ratio) {
        image_ = QImage(device, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
    }
    // An area without width or height gives a null image; the drawings stay listed for a later
    // resize.
    if (image_.isNull())
        return;
    image_.fill(DrawingAreaLook::Background());
    QImageSurface surface = DrawingAreaLook::SurfaceOver(image_);
    drawAgain(surface);
}

void DrawingArea::paintEvent(QPaintEvent* event)
{
    // Moved to a screen of another resolution, the picture is drawn anew for it.
    if (!drawings_.empty() && imageIsStale())
        redraw();
    QPainter painter(this);
    painter.fillRect(event->rect(), DrawingAreaLook::Background());
    if (image_.isNull())
        return;
    // At ratio 1 widget and image coordinates coincide, so the exposed rectangle alone is copied.
    if (image_.devicePixelRatio() == 1.0)
        painter.drawImage(event->rect(), image_, event->rect());
    else
        painter.drawImage(QPointF(0, 0), image_);
}

void DrawingArea::resizeEvent(QResizeEvent* event)
{
    if (!image_.isNull() || !drawings_.empty())
        redraw();
    QWidget::resizeEvent(event);
}
