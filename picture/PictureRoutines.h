// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"
#include "ModelLine.h"

#include <span>

class DrawingSurface;
class Projection;
struct WireframeModel;

// Fills the whole surface with the window's background colour.
void ClearPicture(DrawingSurface& surface);

// Title, axes and every line of the model in the model's view kind.
void DrawModel(DrawingSurface& surface, const WireframeModel& model, Color lineColor);

// One line again, three pixels wide, over a picture that DrawModel has drawn.
void DrawSelectedLine(DrawingSurface& surface, const WireframeModel& model, int lineIndex, Color color);

// Every line in every view of the projection, with the surface's current pen:
// view by view, so the orthogonal drawing is three passes over the lines.
void DrawLines(DrawingSurface& surface, const Projection& projection, std::span<const ModelLine> lines);
