#include "WindowInFront.h"

#include <QScreen>
#include <QWidget>

namespace {

void CentreOnScreen(QWidget& window)
{
    const QWidget* anchor = window.parentWidget() ? window.parentWidget() : &window;
    const QRect available = anchor->screen()->availableGeometry();
    // Before the first showing the frame is not known yet and equals the
    // client area; the window then lands a title bar's height off centre.
    const QSize outer = window.frameGeometry().size();
    window.move(available.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

} // namespace

void ShowWindowInFront(QWidget& window)
{
    if (!window.isVisible())
        CentreOnScreen(window);
    // Asked for again, a minimised window comes back.
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}
