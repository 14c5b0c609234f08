#pragma once

#include "Color.h"

class DrawingSurface;
class Projection;
struct ModelLine;
struct WireframeModel;

// Fills the whole surface with the window's background colour.
void ClearPicture(DrawingSurface& surface);

// Title, axes and every line of the model in the model's view kind.
void DrawModel(DrawingSurface& surface, const WireframeModel& model, Color lineColor);

// One line again, three pixels wide, over a picture that DrawModel has drawn.
void DrawSelectedLine(DrawingSurface& surface, const WireframeModel& model, int lineIndex, Color color);

// One line in one view of a projection, with the surface's current pen.
void DrawLineInView(DrawingSurface& surface, const Projection& projection, int view, const ModelLine& line);
