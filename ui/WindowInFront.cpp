// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowInFront.h"

#include <QScreen>
#include <QWidget>

namespace {

// Where the window's frame goes for it to be in the centre.
QPoint CentredFramePosition(const QWidget& window)
{
    const QWidget* owner = window.parentWidget();
    const QWidget* anchor = owner ? owner : &window;
    const QRect available = anchor->screen()->availableGeometry();
    // Before the first showing the frame is not known yet and equals the
    // client area; the owner's frame is a good guess at its size.
    QSize outer = window.frameGeometry().size();
    if (owner && outer == window.size())
        outer += owner->frameGeometry().size() - owner->size();
    return available.center() - QPoint(outer.width() / 2, outer.height() / 2);
}

} // namespace

void ShowWindowInFront(QWidget& window)
{
    if (!window.isVisible())
        window.move(CentredFramePosition(window));
    BringWindowToFront(window);
}

void BringWindowToFront(QWidget& window)
{
    // Asked for again, a minimised window comes back.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}
