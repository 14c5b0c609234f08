// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InformationWindow.h"

// "Об авторе": what the program is, the course it serves and who keeps it.
class AuthorWindow : public InformationWindow {
    Q_OBJECT

public:
    explicit AuthorWindow(QWidget* parent = nullptr);
};
