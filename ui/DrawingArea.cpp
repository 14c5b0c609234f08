// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingArea.h"

#include "DrawingAreaLook.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DrawingArea::Show(Drawing drawing)
{
    drawings_.clear();
    Add(std::move(drawing));
}

void DrawingArea::Add(Drawing drawing)
{
    Apply(drawing);
    drawings_.push_back(std::move(drawing));
}

void DrawingArea::DrawAgain(DrawingSurface& surface) const
{
    for (const Drawing& drawing : drawings_)
        drawing(surface);
}

const QImage& DrawingArea::Image() const
{
    GrowImage(reach_.expandedTo(size()));
    return image_;
}

QImage DrawingArea::Picture() const
{
    GrowImage(reach_.expandedTo(size()));
    const qreal ratio = image_.devicePixelRatio();
    QImage picture = image_.copy(QRect(QPoint(0, 0), (QSizeF(size()) * ratio).toSize()));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

void DrawingArea::Apply(const Drawing& drawing)
{
    GrowImage(reach_.expandedTo(size()));
    QImageSurface surface = DrawingAreaLook::SurfaceOver(image_);
    drawing(surface);
    update();
}

void DrawingArea::paintEvent(QPaintEvent* event)
{
    // Moved to a screen of another resolution, the picture is drawn anew for it.
    if (!image_.isNull() && image_.devicePixelRatio() != devicePixelRatioF())
        GrowImage(reach_.expandedTo(size()));
    QPainter painter(this);
    painter.fillRect(event->rect(), DrawingAreaLook::Background());
    if (image_.devicePixelRatio() == 1.0)
        painter.drawImage(event->rect(), image_, event->rect());
    else
        painter.drawImage(QPointF(0, 0), image_);
}

void DrawingArea::resizeEvent(QResizeEvent* event)
{
    reach_ = reach_.expandedTo(event->size());
    if (!image_.isNull())
        GrowImage(reach_);
    QWidget::resizeEvent(event);
}

// The image only grows: a window made smaller and then larger again still
// shows what was drawn at its edges. It has the screen's resolution; when
// that changes, the picture is drawn again at the new one.
void DrawingArea::GrowImage(QSize size) const
{
    const qreal ratio = devicePixelRatioF();
    if (image_.devicePixelRatio() != ratio && !image_.isNull()) {
        QImage redrawn((QSizeF(image_.size()) / image_.devicePixelRatio() * ratio).toSize(), QImage::Format_RGB32);
        redrawn.setDevicePixelRatio(ratio);
        redrawn.fill(DrawingAreaLook::Background());
        image_ = redrawn;
        QImageSurface surface = DrawingAreaLook::SurfaceOver(image_);
        DrawAgain(surface);
    }
    const QSize device = (QSizeF(size) * ratio).toSize();
    const QSize grown = device.expandedTo(image_.size());
    if (grown == image_.size() && !image_.isNull())
        return;
    QImage larger(grown, QImage::Format_RGB32);
    larger.setDevicePixelRatio(ratio);
    larger.fill(DrawingAreaLook::Background());
    QPainter painter(&larger);
    painter.drawImage(QPointF(0, 0), image_);
    painter.end();
    image_ = larger;
}
