#include "DrawingArea.h"

#include "DrawingAreaLook.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

DrawingArea::DrawingArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImageSurface DrawingArea::Surface()
{
    GrowImage(size());
    return DrawingAreaLook::SurfaceOver(image_);
}

void DrawingArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), DrawingAreaLook::Background());
    painter.drawImage(event->rect(), image_, event->rect());
}

void DrawingArea::resizeEvent(QResizeEvent* event)
{
    GrowImage(event->size());
    QWidget::resizeEvent(event);
}

// The image only grows: a window made smaller and then larger again still
// shows what was drawn at its edges.
void DrawingArea::GrowImage(QSize size)
{
    const QSize grown = size.expandedTo(image_.size());
    if (grown == image_.size())
        return;
    QImage larger(grown, QImage::Format_RGB32);
    larger.fill(DrawingAreaLook::Background());
    QPainter painter(&larger);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = larger;
}
