// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SheetGrid.h"

#include "DrawingSurface.h"
#include "OrthogonalProjection.h"

namespace {

// The rows of numbers above and below the grid stand off it, clear of the
// upright numbers beside it at the corners; the axes' names beyond them.
constexpr int kRowDistance = 2;
constexpr int kNameDistance = 7;

} // namespace

void DrawSheetGrid(DrawingSurface& surface, std::int64_t originX, std::int64_t originY)
{
    surface.SetPenWidth(1);
    surface.SetPenDashed(false);
    surface.SetPenColor(kSheetGridColor);
    for (int d = -kSheetGridReach; d <= kSheetGridReach; d += kSheetGridStep) {
        if (d == 0)
            continue;
        surface.MoveTo(originX + d, originY - kSheetGridReach);
        surface.LineTo(originX + d, originY + kSheetGridReach);
        surface.MoveTo(originX - kSheetGridReach, originY + d);
        surface.LineTo(originX + kSheetGridReach, originY + d);
    }
    surface.SetPenColor(kAxisColor);
    OrthogonalProjection(std::int32_t(originX), std::int32_t(originY)).DrawAxes(surface);
}

std::vector<SheetNumber> SheetGridNumbers(std::int64_t originX, std::int64_t originY)
{
    using Side = SheetNumberSide;
    const std::int64_t top = originY - kSheetGridReach;
    const std::int64_t bottom = originY + kSheetGridReach;
    const std::int64_t aboveRow = top - kRowDistance;
    const std::int64_t belowRow = bottom + kRowDistance;
    const std::int64_t left = originX - kSheetGridReach;
    const std::int64_t right = originX + kSheetGridReach;

    std::vector<SheetNumber> numbers;
    for (int value = 0; value <= kSheetGridReach; value += kSheetGridStep) {
        const std::string text = std::to_string(value);
        // Above the front view X, above the side view Y: both 0 at the
        // origin's line.
        numbers.push_back({text, {originX - value, aboveRow}, Side::Above});
        if (value > 0)
            numbers.push_back({text, {originX + value, aboveRow}, Side::Above});
        numbers.push_back({text, {originX - value, belowRow}, Side::Below});
        // Z beside the front and the side view, Y beside the plan.
        numbers.push_back({text, {left, originY - value}, Side::Left, true});
        numbers.push_back({text, {right, originY - value}, Side::Right, true});
        if (value > 0) {
            numbers.push_back({text, {left, originY + value}, Side::Left, true});
            // The corner that no view takes: the plan's Y along the
            // vertical axis, the side view's Y along the horizontal one.
            numbers.push_back({text, {originX, originY + value}, Side::Right});
            numbers.push_back({text, {originX + value, originY}, Side::Below});
        }
    }
    numbers.push_back({"X", {originX - kSheetGridReach / 2, top - kNameDistance}, Side::Above});
    numbers.push_back({"Y", {originX + kSheetGridReach / 2, top - kNameDistance}, Side::Above});
    numbers.push_back({"Z", {originX, top - kNameDistance}, Side::Above});
    numbers.push_back({"X", {originX - kSheetGridReach / 2, bottom + kNameDistance}, Side::Below});
    numbers.push_back({"Y", {originX, bottom + kNameDistance}, Side::Below});
    return numbers;
}
