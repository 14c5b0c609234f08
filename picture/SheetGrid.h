// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"
#include "ScreenPoint.h"

#include <cstdint>
#include <string>
#include <vector>

class DrawingSurface;

// The grid of a sheet handed out to the students: the three-view drawing's
// square of 100 units on each side of the origin, ruled every 10 units, with
// the axes' numbers outside the views (and in the corner that no view
// takes), so that every coordinate of the model can be read off the sheet.
inline constexpr int kSheetGridStep = 10;
inline constexpr int kSheetGridReach = 100;
inline constexpr Color kSheetGridColor{190, 190, 190};

// Where a number stands from the point it belongs to.
enum class SheetNumberSide { Above, Below, Left, Right };

struct SheetNumber {
    std::string text;
    ScreenPoint at;
    SheetNumberSide side = SheetNumberSide::Above;
    // Turned a quarter to the left, to be read from the right as a
    // drawing's vertical dimensions are: the numbers beside the views,
    // where the sheet's margin is narrow.
    bool turned = false;
};

// The grid's lines, then the two axes over them, about the origin.
void DrawSheetGrid(DrawingSurface& surface, std::int64_t originX, std::int64_t originY);

// The numbers of every grid line, 0 to 100 in the direction its coordinate
// runs in the view beside it: X over the front view and under the plan, Y
// over the side view, Z beside the front and side views, Y beside the plan
// and, in the empty corner, along both axes; and the axes' names.
std::vector<SheetNumber> SheetGridNumbers(std::int64_t originX, std::int64_t originY);
