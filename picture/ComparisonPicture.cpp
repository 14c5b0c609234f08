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

// Room for the sample line and the longest words with their count.
constexpr int kLegendWidth = 150;
constexpr int kLegendMargin = 8;
constexpr int kLegendRow = 16;
constexpr int kLegendSample = 16;
// The sample line runs through the middle of the title font's text.
constexpr int kSampleDrop = 7;

void DrawMarkedLines(DrawingSurface& surface, const Projection& projection, Color color, bool dashed,
                     std::span<const ModelLine> lines)
{
    surface.SetPenColor(color);
    surface.SetPenWidth(1);
    surface.SetPenDashed(dashed);
    DrawLines(surface, projection, lines);
    surface.SetPenDashed(false);
}

void DrawLegend(DrawingSurface& surface, const SegmentComparison& comparison, const ComparisonLegend& legend)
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
    const std::int64_t left = std::int64_t{surface.Width()} - kLegendWidth;
    std::int64_t top =
        std::int64_t{surface.Height()} - kLegendRow * static_cast<std::int64_t>(std::size(entries)) - kLegendMargin;
    surface.SetBrushColor(surface.ButtonFace());
    for (const Entry& entry : entries) {
        surface.SetPenColor(entry.color);
        surface.SetPenDashed(entry.dashed);
        surface.MoveTo(left, top + kSampleDrop);
        surface.LineTo(left + kLegendSample, top + kSampleDrop);
        surface.SetPenDashed(false);
        surface.TextOut(left + kLegendSample + 6, top, entry.text);
        top += kLegendRow;
    }
}

} // namespace

void DrawComparison(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison& comparison,
                    const ComparisonLegend& legend)
{
    const auto projection = MakeProjection(model);
    if (projection)
        DrawMarkedLines(surface, *projection, kMissingLineColor, true, comparison.MissingLines());
    DrawModel(surface, model, kLineColor);
    if (projection) {
        std::vector<ModelLine> extra;
        for (const int i : comparison.ExtraLines())
            extra.push_back(model.Line(i));
        DrawMarkedLines(surface, *projection, kExtraLineColor, false, extra);
    }
    DrawLegend(surface, comparison, legend);
}
