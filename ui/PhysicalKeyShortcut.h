// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QAction;

// Alt with a letter key, found by the key's place on the keyboard rather than
// by the letter the layout gives it: with a Russian layout and no Latin one to
// fall back on, the key of X types "ч", and Qt's shortcut for Alt+X never
// matches. Watches the whole application, as the action's shortcut does, and
// triggers the action for a key press that reaches a window unused.
class PhysicalKeyShortcut : public QObject {
public:
    // keyCode is the key's number as the window system reports it (an X
    // keycode); see kXKey.
    PhysicalKeyShortcut(QAction& action, unsigned keyCode);

    // The key of X: evdev's KEY_X (45) plus 8, as X servers and Wayland
    // compositors on Linux number it.
    static constexpr unsigned kXKey = 53;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction& action_;
    unsigned keyCode_;
};
