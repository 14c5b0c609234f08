// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowInFront.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Where the window's frame goes for it to be placed.
QPoint FramePosition(const QWidget& window, WindowPlace place)
{
    const QWidget* owner = window.parentWidget();
    const QWidget* anchor = owner ? owner : &window;
    const QRect available = anchor->screen()->availableGeometry();
    // Before the first showing the frame is not known yet and equals the
    // client area; the owner's frame is a good guess at its size.
    QSize outer = window.frameGeometry().size();
    if (owner && outer == window.size())
        outer += owner->frameGeometry().size() - owner->size();
    if (place == WindowPlace::BesideOwner && owner) {
        const QRect beside = owner->frameGeometry();
        const int top = std::clamp(beside.top(), available.top(), available.bottom() + 1 - outer.height());
        if (beside.right() + 1 + outer.width() <= available.right() + 1)
            return {beside.right() + 1, top};
        if (beside.left() - outer.width() >= available.left())
            return {beside.left() - outer.width(), top};
    }
    return available.center() - QPoint(outer.width() / 2, outer.height() / 2);
}

} // namespace

void ShowWindowInFront(QWidget& window, WindowPlace place)
{
    if (!window.isVisible())
        window.move(FramePosition(window, place));
    // Asked for again, a minimised window comes back.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}
