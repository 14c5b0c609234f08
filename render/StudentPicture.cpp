#include "StudentPicture.h"

#include "DrawingSurface.h"
#include "PictureRoutines.h"
#include "Projection.h"
#include "SegmentComparison.h"
#include "WireframeModel.h"

#include <string>

namespace {

constexpr int kLegendLeft = 8;
constexpr int kLegendRow = 16;
constexpr int kLegendSample = 16;
// The sample line runs through the middle of the title font's text.
constexpr int kSampleDrop = 7;

void DrawMarks(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison& comparison)
{
    const auto projection = MakeProjection(model);
    if (!projection)
        return;
    for (int view = 0; view < projection->ViewCount(); ++view) {
        surface.SetPenColor(kExtraLineColor);
        for (const int i : comparison.ExtraLines())
            DrawLineInView(surface, *projection, view, model.Line(i));
        surface.SetPenColor(kMissingLineColor);
        for (const ModelLine& line : comparison.MissingLines())
            DrawLineInView(surface, *projection, view, line);
    }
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
    DrawModel(surface, model, kLineColor);
    if (!comparison)
        return;
    DrawMarks(surface, model, *comparison);
    DrawLegend(surface, *comparison);
}
