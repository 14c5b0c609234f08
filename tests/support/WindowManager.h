// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QWindow>

// For the window tests that run under a real X server and window manager
// (tests/ui/with-window-manager.sh): what the window manager did, read back
// with the X tools.
namespace WindowManager {

// Run by tests/ui/with-window-manager.sh, which names the window manager.
inline bool IsRunning()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && !qEnvironmentVariableIsEmpty("WINDOW_MANAGER");
}

// Lets the window manager and the program answer each other's requests.
inline void Settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 400)
        QTest::qWait(20);
}

// The client windows bottom to top, as the window manager stacks them.
inline QList<WId> Stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!xprop.waitForFinished(5000))
        return {};
    // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x200005, 0x400007"
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> windows;
    for (const QString& id : out.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
        windows << id.trimmed().toULongLong(nullptr, 16);
    return windows;
}

inline bool HasXdotool()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// What the student does with the mouse, as real X events and requests to the
// window manager: "mousemove 10 20 click 1", "windowmove ID 40 60".
inline bool Xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

} // namespace WindowManager
