// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureRoutines.h"

#include "DrawingSurface.h"
#include "Projection.h"
#include "WireframeModel.h"

void ClearPicture(DrawingSurface& surface)
{
    // The brush keeps this colour afterwards. RgbaSurface, for one, records it as the box behind
    // each later text, so the title drawn next blends into the background.
    surface.SetBrushColor(surface.ButtonFace());
    surface.FillRect(0, 0, surface.Width(), surface.Height());
}

void DrawLines(DrawingSurface& surface, const Projection& projection, std::span<const ModelLine> lines)
{
    for (int view = 0; view < projection.ViewCount(); ++view)
        for (const ModelLine& line : lines) {
            // Both ends go through the same view number. Each line sets its own start, so
            // neighbours in the span need not join.
            const ScreenPoint start = projection.Project(view, {line.Xn, line.Yn, line.Zn});
            const ScreenPoint end = projection.Project(view, {line.Xk, line.Yk, line.Zk});
            surface.MoveTo(start.x, start.y);
            surface.LineTo(end.x, end.y);
        }
}

void DrawModel(DrawingSurface& surface, const WireframeModel& model, Color lineColor)
{
    const auto projection = MakeProjection(model);
    if (!projection)
        return;
    surface.SetPenColor(kAxisColor);
    // DrawSelectedLine leaves the pen three pixels wide, so the width is set again here.
    surface.SetPenWidth(1);
    // Widened before the subtraction, which could overflow in 32 bits for an origin near the lower
    // limit.
    surface.TextOut(model.originX, static_cast<std::int64_t>(model.originY) - 110, projection->Title());
    projection->DrawAxes(surface);
    surface.SetPenColor(lineColor);
    DrawLines(surface, *projection, model.Lines(model.lineCount));
}

void DrawSelectedLine(DrawingSurface& surface, const WireframeModel& model, int lineIndex, Color color)
{
    const auto projection = MakeProjection(model);
    if (!projection)
        return;
    surface.SetPenColor(color);
    surface.SetPenWidth(3);
    // A local copy, which the one-element span points to until DrawLines returns.
    const ModelLine line = model.Line(lineIndex);
    DrawLines(surface, *projection, std::span(&line, 1));
}
