// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>

// A picture drawn for the program, by the name of its ui/icons/NAME.svg
// ("new", "showall", "wireframe-lab", ...). The build draws the SVG into raw
// pixels :/icons/NAME/SIZE.rgba at the sizes asked of it (ui/CMakeLists.txt),
// and SIZE@2x.rgba beside one is taken on a high-DPI screen.
QIcon ProgramIcon(const QString& name);
