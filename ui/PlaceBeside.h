// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

// Where a window of its own opens the first time, so that its owner (the
// main window) stays in sight: right of the owner, else left of it, level
// with its top, where the available area has room for the window at its
// size. Otherwise at the right edge of the area, sized between smallest and
// size: of those places the one that covers the least of keepInSight (the
// owner's drawing), then the least of the rest of the owner, and is the
// largest, then the nearest to the owner's top. Every rectangle is a
// window's frame in screen coordinates.
QRect PlaceBeside(const QRect& available, const QRect& owner, const QRect& keepInSight, QSize size, QSize smallest);
