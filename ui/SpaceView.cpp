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
    turn_.Follow(SpacePictureEnds(model_));
    redraw();
}

void SpaceView::startFrom(const LinearMap& map)
{
    turn_.Start(map);
    redraw();
}

void SpaceView::resetTo(const LinearMap& map)
{
    turn_.Reset(map);
    fitted_ = false;
    redraw();
}

void SpaceView::fit()
{
    turn_.Fit(SpacePictureEnds(model_), width(), height());
    fitted_ = true;
    redraw();
}

ModelTurn::Offset SpaceView::placeOf(QPointF point) const
{
    // The picture's centre as DrawSpacePicture takes it.
    return {point.x() - width() / 2, point.y() - height() / 2};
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
    if (fitted_)
        turn_.Fit(SpacePictureEnds(model_), width(), height());
    redraw();
}

void SpaceView::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (dragButton_ != Qt::NoButton
        || (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton))
        return QWidget::mousePressEvent(event);
    dragButton_ = button;
    dragPosition_ = event->position().toPoint();
}

void SpaceView::mouseMoveEvent(QMouseEvent* event)
{
    if (dragButton_ == Qt::NoButton || !(event->buttons() & dragButton_))
        return QWidget::mouseMoveEvent(event);
    const QPoint position = event->position().toPoint();
    const QPoint moved = position - dragPosition_;
    dragPosition_ = position;
    if (dragButton_ == Qt::LeftButton) {
        turn_.Turn(moved.x() * kDegreesPerPixel);
        turn_.Tilt(moved.y() * kDegreesPerPixel);
    } else {
        turn_.Pan({moved.x(), moved.y()});
        fitted_ = false;
    }
    redraw();
}

void SpaceView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == dragButton_)
        dragButton_ = Qt::NoButton;
    QWidget::mouseReleaseEvent(event);
}

void SpaceView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    fit();
}

void SpaceView::wheelEvent(QWheelEvent* event)
{
    wheelAngle_ += event->angleDelta().y();
    const int steps = wheelAngle_ / kWheelStep;
    wheelAngle_ %= kWheelStep;
    if (steps != 0) {
        turn_.ZoomAbout(steps, placeOf(event->position()));
        fitted_ = false;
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
        fitted_ = false;
        break;
    case Qt::Key_Minus:
        turn_.Zoom(-1);
        fitted_ = false;
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    redraw();
}
