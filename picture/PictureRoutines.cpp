#include "PictureRoutines.h"

#include "DrawingSurface.h"
#include "Projection.h"
#include "WireframeModel.h"

void ClearPicture(DrawingSurface& surface)
{
    surface.SetBrushColor(surface.ButtonFace());
    surface.FillRect(0, 0, surface.Width(), surface.Height());
}

void DrawLineInView(DrawingSurface& surface, const Projection& projection, int view, const ModelLine& line)
{
    const ScreenPoint start = projection.Project(view, {line.Xn, line.Yn, line.Zn});
    const ScreenPoint end = projection.Project(view, {line.Xk, line.Yk, line.Zk});
    surface.MoveTo(start.x, start.y);
    surface.LineTo(end.x, end.y);
}

void DrawModel(DrawingSurface& surface, const WireframeModel& model, Color lineColor)
{
    const auto projection = MakeProjection(model);
    if (!projection)
        return;
    surface.SetPenColor(kAxisColor);
    surface.SetPenWidth(1);
    surface.TextOut(model.originX, static_cast<std::int64_t>(model.originY) - 110, projection->Title());
    projection->DrawAxes(surface);
    surface.SetPenColor(lineColor);
    // View by view, so the orthogonal drawing is three passes over all lines.
    for (int view = 0; view < projection->ViewCount(); ++view)
        for (int i = 0; i < model.lineCount; ++i)
            DrawLineInView(surface, *projection, view, model.Line(i));
}

void DrawSelectedLine(DrawingSurface& surface, const WireframeModel& model, int lineIndex, Color color)
{
    const auto projection = MakeProjection(model);
    if (!projection)
        return;
    surface.SetPenColor(color);
    surface.SetPenWidth(3);
    for (int view = 0; view < projection->ViewCount(); ++view)
        DrawLineInView(surface, *projection, view, model.Line(lineIndex));
}
