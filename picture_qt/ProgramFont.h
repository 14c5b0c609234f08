// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

// The font of every window and of the picture's title: "MS Sans Serif" at
// 11 pixels, with a metric-compatible substitute where it is not installed.
QFont ProgramFont();
