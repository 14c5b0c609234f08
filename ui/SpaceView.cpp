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

#include <cstddef>

namespace {

// The letters of the axes are blue like the axes. The stereo pair is drawn
// on black, its letters light, so that both eyes see them.
void Draw(QImage& image, const WireframeModel& model, const ModelTurn& turn, SpaceEye eye)
{
    // Left and Right both get the black ground: black adds nothing when the two pictures are
    // summed, so each eye's lines keep their own colour there.
    QImageSurface surface =
        eye == SpaceEye::Both
            ? QImageSurface(image, DrawingAreaLook::Font(), DrawingAreaLook::Background(), ToQColor(kAxisColor))
            : QImageSurface(image, DrawingAreaLook::Font(), Qt::black, Qt::lightGray);
    DrawSpacePicture(surface, model, turn, eye);
}

} // namespace

SpaceView::SpaceView(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers what it is asked for from image_, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Focus by click as well as by Tab; without focus keyPressEvent would get no arrow keys.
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
    gestures_.ShowModel(model);
    redraw();
}

void SpaceView::choose(SpaceGestures::Direction direction)
{
    gestures_.Choose(direction);
    redraw();
}

void SpaceView::fit()
{
    // The gestures get the present size first, since the fit is worked out for the size they know.
    gestures_.Resize(width(), height());
    gestures_.Fit();
    redraw();
}

void SpaceView::setStereo(bool stereo)
{
    stereo_ = stereo;
    redraw();
}

void SpaceView::redraw()
{
    // An empty widget would give a null image that cannot be painted on; resizeEvent redraws once
    // there is a size.
    if (size().isEmpty())
        return;
    // The image is made anew only when the size changes, so a drag draws into the same one. RGB32
    // takes four bytes a pixel, which the row length below relies on.
    if (image_.size() != size())
        image_ = QImage(size(), QImage::Format_RGB32);
    const WireframeModel& model = gestures_.Model();
    if (!stereo_) {
        Draw(image_, model, turn(), SpaceEye::Both);
    } else {
        if (rightEye_.size() != size())
            rightEye_ = QImage(size(), QImage::Format_RGB32);
        // The left eye is drawn straight into image_ and the right eye is then added to it, so the
        // sum ends up where paintEvent looks. A row 480 pixels wide is 1920 bytes.
        Draw(image_, model, turn(), SpaceEye::Left);
        Draw(rightEye_, model, turn(), SpaceEye::Right);
        for (int y = 0; y < image_.height(); ++y)
            AddUpEyes(image_.scanLine(y), rightEye_.constScanLine(y), std::size_t(image_.width()) * 4);
    }
    update();
}

void SpaceView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The same rectangle serves as target and source, so only the exposed part is copied, without
    // scaling.
    painter.drawImage(event->rect(), image_, event->rect());
}

void SpaceView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    gestures_.Resize(width(), height());
    redraw();
}

void SpaceView::mousePressEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    // The first button pressed keeps the drag: a second one pressed meanwhile goes to the base
    // class and does not take over.
    if (dragButton_ != Qt::NoButton
        || (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton))
        return QWidget::mousePressEvent(event);
    dragButton_ = button;
    dragPosition_ = event->position().toPoint();
}

void SpaceView::mouseMoveEvent(QMouseEvent* event)
{
    // The second test covers a release that never reached this widget: dragButton_ is still set,
    // but the button is no longer held, so the model does not follow the mouse.
    if (dragButton_ == Qt::NoButton || !(event->buttons() & dragButton_))
        return QWidget::mouseMoveEvent(event);
    const QPoint position = event->position().toPoint();
    // Each event hands on only its own step: from (100, 50) to (103, 48) gives 3 and -2.
    const QPoint moved = position - dragPosition_;
    dragPosition_ = position;
    gestures_.Drag(dragButton_ == Qt::LeftButton    ? SpaceGestures::Button::Left
                   : dragButton_ == Qt::RightButton ? SpaceGestures::Button::Right
                                                    : SpaceGestures::Button::Middle,
                   moved.x(), moved.y());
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
    // Qt's base version calls mousePressEvent, so a quick second press of the right or middle
    // button still starts a drag.
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    fit();
}

void SpaceView::wheelEvent(QWheelEvent* event)
{
    // Wheel tells whether there is anything to redraw. The event is accepted either way and does
    // not go on to the parent.
    if (gestures_.Wheel(event->angleDelta().y(), event->position().x(), event->position().y()))
        redraw();
    event->accept();
}

void SpaceView::keyPressEvent(QKeyEvent* event)
{
    using Key = SpaceGestures::Key;
    switch (event->key()) {
    case Qt::Key_Left:
        gestures_.Press(Key::Left);
        break;
    case Qt::Key_Right:
        gestures_.Press(Key::Right);
        break;
    case Qt::Key_Up:
        gestures_.Press(Key::Up);
        break;
    case Qt::Key_Down:
        gestures_.Press(Key::Down);
        break;
    case Qt::Key_Plus:
    // On many keyboards plus is Shift with this key, so it works without Shift too.
    case Qt::Key_Equal:
        gestures_.Press(Key::Plus);
        break;
    case Qt::Key_Minus:
        gestures_.Press(Key::Minus);
        break;
    // Other keys skip the redraw and go on through the base class to the parent; that is how
    // Escape reaches SpaceWindow.
    default:
        return QWidget::keyPressEvent(event);
    }
    redraw();
}
