// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InformationWindow.h"

// "О программе": how a student works with the program, step by step.
class AboutWindow : public InformationWindow {
    Q_OBJECT

public:
    explicit AboutWindow(QWidget* parent = nullptr);
};
