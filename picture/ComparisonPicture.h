// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"

#include <string>

class DrawingSurface;
class SegmentComparison;
struct WireframeModel;

// The marking of a model compared with the teacher's: the lines both have in
// the program's red, the reference's lines the model lacks dashed in a colour
// the picture uses for nothing else, the model's lines the reference lacks
// in magenta.
inline constexpr Color kMissingLineColor{255, 140, 0};
inline constexpr Color kExtraLineColor{255, 0, 255};

// The words of the legend before each count, in the reader's language.
struct ComparisonLegend {
    std::string matched;
    std::string missing;
    std::string extra;
};

// Over a cleared picture: the missing lines first, so that where one
// coincides with a line of the model in some view that view shows it drawn;
// then the model as DrawModel draws it, the extra lines over it, and the
// legend with the counts in the lower right corner.
void DrawComparison(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison& comparison,
                    const ComparisonLegend& legend);
