// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpaceView.h"

#include "DrawingAreaLook.h"
#include "QtPainting.h"
#include "SpacePicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// The letters of the axes are blue like the axes. The stereo pair is drawn
// on black, its letters light, so that both eyes see them.
void Draw(QImage& image, const WireframeModel& model, const ModelTurn& turn, SpaceEye eye)
{
    QImageSurface surface =
        eye == SpaceEye::Both
            ? QImageSurface(image, DrawingAreaLook::Font(), DrawingAreaLook::Background(), ToQColor(kAxisColor))
            : QImageSurface(image, DrawingAreaLook::Font(), Qt::black, Qt::lightGray);
    DrawSpacePicture(surface, model, turn, eye);
}

// On black the two eyes' colours have no channel in common, so the pair
// adds up: white where both eyes have a line, and each glass still lets its
// own picture through.
void AddUp(QImage& image, const QImage& other)
{
    // The size read once: QImage's accessors are calls the loop would repeat.
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* add = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] |= add[x];
    }
}

} // namespace

SpaceView::SpaceView(QWidget* parent) : QWidget(parent), turn_(AxonometricMap(kIsometricParams))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(160, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize SpaceView::sizeHint() const
{
    return {480, 360};
}

void SpaceView::showModel(const WireframeModel& model)
{
    model_ = model;
    redraw();
}

void SpaceView::startFrom(const LinearMap& map)
{
    turn_.Start(map);
    redraw();
}

void SpaceView::setStereo(bool stereo)
{
    stereo_ = stereo;
    redraw();
}

void SpaceView::redraw()
{
    if (size().isEmpty())
        return;
    if (image_.size() != size())
        image_ = QImage(size(), QImage::Format_RGB32);
    if (!stereo_) {
        Draw(image_, model_, turn_, SpaceEye::Both);
    } else {
        if (rightEye_.size() != size())
            rightEye_ = QImage(size(), QImage::Format_RGB32);
        Draw(image_, model_, turn_, SpaceEye::Left);
        Draw(rightEye_, model_, turn_, SpaceEye::Right);
        AddUp(image_, rightEye_);
    }
    update();
}

void SpaceView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}

void SpaceView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    redraw();
}

void SpaceView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    dragging_ = true;
    dragPosition_ = event->position().toPoint();
}

void SpaceView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return QWidget::mouseMoveEvent(event);
    const QPoint position = event->position().toPoint();
    const QPoint moved = position - dragPosition_;
    dragPosition_ = position;
    turn_.Turn(moved.x() * kDegreesPerPixel);
    turn_.Tilt(moved.y() * kDegreesPerPixel);
    redraw();
}

void SpaceView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

void SpaceView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    turn_.Reset();
    redraw();
}

void SpaceView::wheelEvent(QWheelEvent* event)
{
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / kWheelStep;
    wheelAngle_ %= kWheelStep;
    if (steps != 0) {
        turn_.Zoom(steps);
        redraw();
    }
    event->accept();
}

void SpaceView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        turn_.Turn(-kKeyDegrees);
        break;
    case Qt::Key_Right:
        turn_.Turn(kKeyDegrees);
        break;
    case Qt::Key_Up:
        turn_.Tilt(-kKeyDegrees);
        break;
    case Qt::Key_Down:
        turn_.Tilt(kKeyDegrees);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        turn_.Zoom(1);
        break;
    case Qt::Key_Minus:
        turn_.Zoom(-1);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    redraw();
}
