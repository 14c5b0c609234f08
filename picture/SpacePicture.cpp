// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpacePicture.h"

#include "DrawingSurface.h"
#include "LinearProjection.h"
#include "ModelTurn.h"
#include "PictureRoutines.h"
#include "SegmentClip.h"
#include "WireframeModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

// How far past the end of its axis a letter's centre is, and the box of a
// capital letter in the program's font.
constexpr double kLetterDistance = 9;
constexpr int kLetterWidth = 7;
constexpr int kLetterHeight = 14;
// An axis drawn shorter has no letter: at a small zoom the three letters
// would crowd the origin and sit on the model's lines.
constexpr double kShortestLetteredAxis = 24;

bool IsPoint(const Projection& projection, const ModelLine& line)
{
    return projection.Project(0, {line.Xn, line.Yn, line.Zn}) == projection.Project(0, {line.Xk, line.Yk, line.Zk});
}

// Each letter past the end of its axis; where that is outside the picture,
// back along the axis to where it leaves the picture, so that an axis
// running out still says which it is, or against the edge where the whole
// axis is outside. A letter that would cover one already placed is left out.
void DrawAxisLetters(DrawingSurface& surface, const Projection& projection)
{
    const ScreenPoint origin = projection.Project(0, {0, 0, 0});
    const struct {
        ModelPoint end;
        const char* letter;
    } axes[] = {{{100, 0, 0}, "X"}, {{0, 100, 0}, "Y"}, {{0, 0, 100}, "Z"}};
    const std::int64_t right = surface.Width() - kLetterWidth;
    const std::int64_t bottom = surface.Height() - kLetterHeight;
    std::vector<ScreenPoint> placed;
    for (const auto& axis : axes) {
        const ScreenPoint end = projection.Project(0, axis.end);
        const double dx = double(end.x - origin.x);
        const double dy = double(end.y - origin.y);
        const double length = std::hypot(dx, dy);
        if (length < kShortestLetteredAxis)
            continue;
        // The letter's corner past the origin and past the end.
        const std::int64_t offsetX = std::llround(dx / length * kLetterDistance) - kLetterWidth / 2;
        const std::int64_t offsetY = std::llround(dy / length * kLetterDistance) - kLetterHeight / 2;
        ScreenPoint at{end.x + offsetX, end.y + offsetY};
        if (at.x < 0 || at.y < 0 || at.x > right || at.y > bottom) {
            const auto inside = ClipSegment(double(origin.x + offsetX), double(origin.y + offsetY), double(at.x),
                                            double(at.y), 0, 0, double(right), double(bottom));
            at = inside
                     ? ScreenPoint{std::llround(inside->x1), std::llround(inside->y1)}
                     : ScreenPoint{std::clamp<std::int64_t>(at.x, 0, right), std::clamp<std::int64_t>(at.y, 0, bottom)};
        }
        // Not std::ranges: Emscripten's C++ library for the page lacks it.
        const bool covers = std::any_of(placed.begin(), placed.end(), [at](ScreenPoint other) {
            return std::abs(at.x - other.x) < kLetterWidth && std::abs(at.y - other.y) < kLetterHeight;
        });
        if (covers)
            continue;
        placed.push_back(at);
        surface.TextOut(at.x, at.y, axis.letter);
    }
}

// Axes, lines and the selected line in one colour.
void DrawModelInSpace(DrawingSurface& surface, const WireframeModel& model, const Projection& projection,
                      Color lineColor, Color axisColor, Color selectedColor)
{
    surface.SetPenWidth(1);
    surface.SetPenColor(axisColor);
    projection.DrawAxes(surface);

    std::vector<ModelLine> lines;
    for (const ModelLine& line : model.Lines(model.lineCount))
        if (!IsPoint(projection, line))
            lines.push_back(line);
    surface.SetPenColor(lineColor);
    DrawLines(surface, projection, lines);

    // A picture of a model without a debugger (the teacher's report) has no
    // selected line.
    if (model.currentLine < 0 || model.currentLine >= WireframeModel::kCapacity)
        return;
    const ModelLine selected = model.Line(model.currentLine);
    if (IsPoint(projection, selected))
        return;
    surface.SetPenColor(selectedColor);
    surface.SetPenWidth(3);
    DrawLines(surface, projection, std::span(&selected, 1));
    surface.SetPenWidth(1);
}

} // namespace

void DrawSpacePicture(DrawingSurface& surface, const WireframeModel& model, const ModelTurn& turn, SpaceEye eye)
{
    ClearPicture(surface);
    const ScreenPoint shift{surface.Width() / 2 - std::int64_t(model.originX),
                            surface.Height() / 2 - std::int64_t(model.originY)};
    const LinearProjection between = turn.Projection(model.originX, model.originY, shift);
    // The letters first: their boxes are opaque and must not hide a line.
    DrawAxisLetters(surface, between);
    switch (eye) {
    case SpaceEye::Both:
        DrawModelInSpace(surface, model, between, kLineColor, kAxisColor, kSelectedLineColor);
        break;
    case SpaceEye::Left:
        DrawModelInSpace(surface, model, turn.Projection(model.originX, model.originY, shift, kEyeDegrees / 2),
                         kLeftEyeColor, kLeftEyeColor, kLeftEyeColor);
        break;
    case SpaceEye::Right:
        DrawModelInSpace(surface, model, turn.Projection(model.originX, model.originY, shift, -kEyeDegrees / 2),
                         kRightEyeColor, kRightEyeColor, kRightEyeColor);
        break;
    }
}

std::vector<ModelPoint> SpacePictureEnds(const WireframeModel& model)
{
    std::vector<ModelLine> lines = model.Lines(model.lineCount);
    if (model.currentLine >= 0 && model.currentLine < WireframeModel::kCapacity)
        lines.push_back(model.Line(model.currentLine));
    std::vector<ModelPoint> ends;
    std::vector<ModelPoint> points;
    for (const ModelLine& line : lines) {
        const ModelPoint start{line.Xn, line.Yn, line.Zn};
        const ModelPoint end{line.Xk, line.Yk, line.Zk};
        // The model's unused lines are points at the origin.
        auto& to = (start.X == end.X && start.Y == end.Y && start.Z == end.Z) ? points : ends;
        to.push_back(start);
        to.push_back(end);
    }
    return ends.empty() ? points : ends;
}

void AddUpEyes(std::uint8_t* row, const std::uint8_t* other, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; ++i)
        row[i] |= other[i];
}
