#pragma once

#include "Color.h"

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

// The model in space as the turn shows it, with its origin in the centre of
// the surface: the letters X, Y and Z past the ends of the axes in the
// surface's text colour, the axes in blue, the model's lines in red and the
// selected line (model.currentLine) in green three pixels wide, over a
// cleared picture. Lines the picture shows as a point are left out.
//
// In stereo the axes and lines are drawn twice, for the left eye in
// kLeftEyeColor and then for the right eye in kRightEyeColor, the selected
// line three pixels wide in each; the letters once, between the two.
void DrawSpacePicture(DrawingSurface& surface, const WireframeModel& model, const ModelTurn& turn, bool stereo);
