// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"
#include "Projection.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class DrawingSurface;
class ModelTurn;
struct WireframeModel;

// The colours of the two pictures for red-cyan glasses: the left eye's
// behind the red glass, the right eye's behind the cyan one.
inline constexpr Color kLeftEyeColor{255, 0, 0};
inline constexpr Color kRightEyeColor{0, 255, 255};
// How far apart the two eyes see the model, turned about the vertical line
// of the screen.
inline constexpr double kEyeDegrees = 4.0;

// Who looks at the picture: one picture for both eyes, or the picture for
// one eye of a stereo pair.
enum class SpaceEye { Both, Left, Right };

// The model in space as the turn shows it, the turn's places taken from the
// centre of the surface: the letters X, Y and Z past the ends of the axes in the
// surface's text colour (inside the picture, and only beside axes long enough
// to hold them apart), the axes in blue, the model's lines in red and the
// selected line (model.currentLine, none when it is not 0..49) in green three pixels wide, over a
// cleared picture. Lines the picture shows as a point are left out.
//
// For one eye the model is turned kEyeDegrees / 2 about the vertical line of
// the screen, to the left eye's side or the right's, and the axes and lines,
// the selected line three pixels wide, are all in the eye's colour; the
// letters stay where both eyes see them.
void DrawSpacePicture(DrawingSurface& surface, const WireframeModel& model, const ModelTurn& turn,
                      SpaceEye eye = SpaceEye::Both);

// The ends of the lines the picture shows, the model's lines and the selected
// line, but for lines that are points; where all are points, those points.
// The model is turned about the centre of their box and fitted to them.
std::vector<ModelPoint> SpacePictureEnds(const WireframeModel& model);

// On black the two eyes' colours have no channel in common, so the pair
// adds up: white where both eyes have a line, and each glass still lets its
// own picture through. A row of the left eye's picture takes in the same
// row of the right eye's, `bytes` long, in any layout of 8-bit channels.
void AddUpEyes(std::uint8_t* row, const std::uint8_t* other, std::size_t bytes);
