// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The X server's keyboard as a student sets it up, and keys pressed on it
// through the XTEST extension (xdotool), so that they come to the program as
// real key events with the server's keycodes, layouts and groups. For tests
// under the X server of with-window-manager.sh.
namespace XKeyboard {

// Empty when the tools are there and the program runs on X; otherwise why
// not, for GTEST_SKIP.
QString Unavailable();

// setxkbmap -layout LAYOUTS ("us,ru").
bool SetLayouts(const QString& layouts);
// Locks the keyboard group as the layout switch does: 0 the first layout,
// 1 the second.
bool LockGroup(int group);
// xdotool key KEYS ("alt+x", "Tab"): keysyms, found in whichever group holds
// them.
bool Press(const QString& keys);

} // namespace XKeyboard
