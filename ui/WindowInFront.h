// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Where a window of the main window appears when it was hidden.
enum class WindowPlace {
    CentreOfScreen,
    // Right of the main window, or left of it, where the screen has room,
    // so that both are seen at once; otherwise in the centre.
    BesideOwner,
};

// Shows a window of the main window without blocking that one: placed when
// it was hidden, back from the task bar when minimised, and in front either
// way.
void ShowWindowInFront(QWidget& window, WindowPlace place = WindowPlace::CentreOfScreen);
