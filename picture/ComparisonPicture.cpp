// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComparisonPicture.h"

#include "DrawingSurface.h"
#include "PictureRoutines.h"
#include "Projection.h"
#include "SegmentComparison.h"
#include "WireframeModel.h"

#include <span>
#include <vector>

namespace {

constexpr int kLegendRow = 16;
constexpr int kLegendSample = 16;
// The sample line runs through the middle of the title font's text.
constexpr int kSampleDrop = 7;

// The pen's state outlives the call, so the dash is switched off again after the lines; colour and
// width stay as set here, and later drawing has to set its own.
void DrawMarkedLines(DrawingSurface& surface, const Projection& projection, Color color, bool dashed,
                     std::span<const ModelLine> lines)
{
    surface.SetPenColor(color);
    surface.SetPenWidth(1);
    surface.SetPenDashed(dashed);
    DrawLines(surface, projection, lines);
    surface.SetPenDashed(false);
}

} // namespace

void DrawComparisonLines(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison& comparison)
{
    const auto projection = MakeProjection(model);
    // Without a projection neither kind of marked line can be placed, and DrawModel is the only
    // step that still runs.
    if (projection)
        DrawMarkedLines(surface, *projection, kMissingLineColor, true, comparison.MissingLines());
    DrawModel(surface, model, kLineColor);
    if (projection) {
        // The missing lines come as lines, the extra ones as indices into the model, so the
        // comparison must have been made with this same model, its lines unchanged since.
        std::vector<ModelLine> extra;
        for (const int i : comparison.ExtraLines())
            extra.push_back(model.Line(i));
        DrawMarkedLines(surface, *projection, kExtraLineColor, false, extra);
    }
}

void DrawComparisonLegend(DrawingSurface& surface, const SegmentComparison& comparison, const ComparisonLegend& legend)
{
    struct Entry {
        Color color;
        bool dashed;
        std::string text;
    };
    const Entry entries[] = {
        {kLineColor, false, legend.matched + ' ' + std::to_string(comparison.Matched())},
        {kMissingLineColor, true, legend.missing + ' ' + std::to_string(comparison.Missing())},
        {kExtraLineColor, false, legend.extra + ' ' + std::to_string(comparison.Extra())},
    };
    // On a surface smaller than the legend, left or top goes negative and the legend starts beyond
    // the edge.
    const std::int64_t left = std::int64_t{surface.Width()} - kComparisonLegendWidth;
    std::int64_t top = std::int64_t{surface.Height()} - kComparisonLegendHeight;
    // Text is painted on the brush colour, so the brush takes the background's colour first.
    surface.SetBrushColor(surface.ButtonFace());
    for (const Entry& entry : entries) {
        surface.SetPenColor(entry.color);
        surface.SetPenDashed(entry.dashed);
        surface.MoveTo(left, top + kSampleDrop);
        surface.LineTo(left + kLegendSample, top + kSampleDrop);
        surface.SetPenDashed(false);
        surface.TextOut(left + kLegendSample + 6, top, entry.text);
        // On a surface 400 high the rows start at 344, 360 and 376, and the last ends 8 pixels
        // above the bottom.
        top += kLegendRow;
    }
}
