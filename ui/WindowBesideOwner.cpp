// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowBesideOwner.h"

#include "PlaceBeside.h"
#include "WindowInFront.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The window manager's frame round the window; none before it is first
// shown.
QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

WindowBesideOwner::WindowBesideOwner(QWidget& window, const QWidget* keepInSight, QSize smallest)
    : QObject(&window),
      window_(window),
      keepInSight_(keepInSight),
      smallest_(smallest)
{
    window.installEventFilter(this);
}

void WindowBesideOwner::showInFront()
{
    if (!window_.isVisible()) {
        if (leftAt_ && QGuiApplication::screenAt(leftAt_->center()))
            window_.setGeometry(*leftAt_);
        else
            placeBesideOwner();
    }
    BringWindowToFront(window_);
}

bool WindowBesideOwner::eventFilter(QObject* watched, QEvent* event)
{
    // The client area, not the frame: restoring the frame can come back
    // offset by the frame's size.
    if (watched == &window_ && event->type() == QEvent::Close)
        leftAt_ = window_.geometry();
    return false;
}

void WindowBesideOwner::placeBesideOwner()
{
    const QWidget* owner = window_.parentWidget();
    if (!owner)
        return;
    // Before the window is first shown its frame is not known; the owner's,
    // which the window manager gave it, is the best guess at it.
    QMargins frame = FrameMargins(window_);
    if (frame.isNull())
        frame = FrameMargins(*owner);
    const QRect ownerFrame = owner->frameGeometry();
    const QRect keepInSight =
        keepInSight_ ? QRect(keepInSight_->mapToGlobal(QPoint(0, 0)), keepInSight_->size()) : ownerFrame;
    const QRect place =
        PlaceBeside(owner->screen()->availableGeometry(), ownerFrame, keepInSight, window_.size().grownBy(frame),
                    smallest_.expandedTo(window_.minimumSize()).grownBy(frame));
    // The place of the client area, not of the frame: a window manager
    // keeps that where it is asked for, while Qt may not know yet, or no
    // longer, how large the frame is.
    window_.setGeometry(place.marginsRemoved(frame));
}
