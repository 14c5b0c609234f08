// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhysicalKeyShortcut.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

PhysicalKeyShortcut::PhysicalKeyShortcut(QAction& action, unsigned keyCode)
    : QObject(&action),
      action_(action),
      keyCode_(keyCode)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool PhysicalKeyShortcut::eventFilter(QObject* watched, QEvent* event)
{
    // A key press comes to the window first; it comes at all only when no
    // shortcut took it, so the action never runs twice for one key.
    if (event->type() != QEvent::KeyPress || !qobject_cast<QWindow*>(watched))
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->nativeScanCode() != keyCode_ || key->modifiers() != Qt::AltModifier || key->isAutoRepeat()
        || !action_.isEnabled())
        return false;
    action_.trigger();
    return true;
}
