#include "StudentPicture.h"

#include "DrawingSurface.h"
#include "PictureRoutines.h"
#include "Projection.h"
#include "SegmentComparison.h"
#include "WireframeModel.h"

#include <span>
#include <string>
#include <vector>

namespace {

constexpr int kLegendLeft = 8;
constexpr int kLegendRow = 16;
constexpr int kLegendSample = 16;
// The sample line runs through the middle of the title font's text.
constexpr int kSampleDrop = 7;

// The lines in every view of the model's projection, one pixel wide.
void DrawMarkedLines(DrawingSurface& surface, const WireframeModel& model, Color color,
                     std::span<const ModelLine> lines)
{
    const auto projection = MakeProjection(model);
    if (!projection)
        return;
    surface.SetPenColor(color);
    surface.SetPenWidth(1);
    DrawLines(surface, *projection, lines);
}

void DrawLegend(DrawingSurface& surface, const SegmentComparison& comparison)
{
    struct Entry {
        Color color;
        std::string text;
    };
    const Entry entries[] = {
        {kLineColor, "matched " + std::to_string(comparison.Matched())},
        {kMissingLineColor, "missing " + std::to_string(comparison.Missing())},
        {kExtraLineColor, "extra " + std::to_string(comparison.Extra())},
    };
    std::int64_t top = surface.Height() - kLegendRow * static_cast<std::int64_t>(std::size(entries)) - kLegendLeft;
    surface.SetBrushColor(surface.ButtonFace());
    for (const Entry& entry : entries) {
        surface.SetPenColor(entry.color);
        surface.MoveTo(kLegendLeft, top + kSampleDrop);
        surface.LineTo(kLegendLeft + kLegendSample, top + kSampleDrop);
        surface.TextOut(kLegendLeft + kLegendSample + 6, top, entry.text);
        top += kLegendRow;
    }
}

} // namespace

void DrawStudentPicture(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison* comparison)
{
    ClearPicture(surface);
    if (!comparison) {
        DrawModel(surface, model, kLineColor);
        return;
    }
    // The missing lines go under the student's picture: where one coincides
    // with a line the student drew, in some view, that view shows it drawn.
    DrawMarkedLines(surface, model, kMissingLineColor, comparison->MissingLines());
    DrawModel(surface, model, kLineColor);
    std::vector<ModelLine> extra;
    for (const int i : comparison->ExtraLines())
        extra.push_back(model.Line(i));
    DrawMarkedLines(surface, model, kExtraLineColor, extra);
    DrawLegend(surface, *comparison);
}
