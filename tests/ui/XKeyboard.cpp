// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "XKeyboard.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// Xlib last: its macros (None, KeyPress, Bool) clash with Qt's names.
#include <X11/XKBlib.h>

namespace XKeyboard {

namespace {

bool Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // This also fails when the program could not be started. After ten seconds a hung tool is
    // killed and waited for, so that the QProcess is not destroyed while it runs.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    // The window sees the change once its events are handled.
    QTest::qWait(150);
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Null when Qt runs on a platform other than X11; the application object must exist already.
Display* XDisplay()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

} // namespace

QString Unavailable()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !XDisplay())
        return QStringLiteral("needs an X server (tests/ui/with-window-manager.sh)");
    for (const char* tool : {"xdotool", "setxkbmap"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("needs %1").arg(QLatin1String(tool));
    return {};
}

bool SetLayouts(const QString& layouts)
{
    // The empty -option clears the options set before; otherwise setxkbmap would add to them.
    return Run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layouts, QStringLiteral("-option"), {}});
}

bool LockGroup(int group)
{
    Display* display = XDisplay();
    if (!display || !XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(group)))
        return false;
    // Waits until the server has handled the lock, so that the state read next is the new one.
    // False keeps the queued events for the window.
    XSync(display, False);
    XkbStateRec state;
    XkbGetState(display, XkbUseCoreKbd, &state);
    QTest::qWait(150);
    // The group is the one the server reports, so a lock it did not take as asked gives false.
    return state.locked_group == group;
}

bool Press(const QString& keys)
{
    return Run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

} // namespace XKeyboard
