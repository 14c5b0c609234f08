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

// The program's own words, in the window and on the page.
inline const ComparisonLegend kRussianComparisonLegend{"совпадают", "не хватает", "лишние"};

// The room the legend takes in the lower right corner of a surface: three
// rows of a sample line with its words and count, wide enough for the
// longest words, and a margin below them.
inline constexpr int kComparisonLegendWidth = 150;
inline constexpr int kComparisonLegendHeight = 3 * 16 + 8;

// Over a cleared picture: the missing lines first, so that where one
// coincides with a line of the model in some view that view shows it drawn;
// then the model as DrawModel draws it, and the extra lines over it.
void DrawComparisonLines(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison& comparison);

// The legend with the counts, in the surface's lower right corner: on the
// screen the corner of the drawing area, on a printed page a box of the
// legend's size on top of the caption.
void DrawComparisonLegend(DrawingSurface& surface, const SegmentComparison& comparison, const ComparisonLegend& legend);
