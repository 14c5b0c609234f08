// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Shows a window of the main window without blocking that one: in the
// centre of the screen when it was hidden, back from the task bar when
// minimised, and in front either way.
void ShowWindowInFront(QWidget& window);

// Shows a window where it is, back from the task bar when minimised, in
// front and active.
void BringWindowToFront(QWidget& window);
