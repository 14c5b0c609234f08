// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScreenPoint.h"

#include <ostream>

// Readable failures: "(x, y)" rather than the bytes of the point.
inline std::ostream& operator<<(std::ostream& out, const ScreenPoint& p)
{
    return out << "(" << p.x << ", " << p.y << ")";
}
