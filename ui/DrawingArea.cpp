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

QImage DrawingArea::Picture() const
{
    return image_.copy(QRect(QPoint(0, 0), size()));
}

void DrawingArea::Apply(const Drawing& drawing)
{
    GrowImage(size());
    QImageSurface surface = DrawingAreaLook::SurfaceOver(image_);
    drawing(surface);
    update();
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
