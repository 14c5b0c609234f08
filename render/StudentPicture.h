#pragma once

#include "Color.h"

class DrawingSurface;
class SegmentComparison;
struct WireframeModel;

// Colours of a model compared with the reference; matched lines keep the
// program's red.
inline constexpr Color kMissingLineColor{0, 160, 0};
inline constexpr Color kExtraLineColor{255, 0, 255};

// The picture that "Показать все" shows: ClearPicture, then DrawModel in red.
// With a comparison, the reference's missing lines are drawn first, in their
// colour, the student's extra lines over the program's picture in theirs,
// and a legend with the counts goes into the lower left corner.
void DrawStudentPicture(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison* comparison);
