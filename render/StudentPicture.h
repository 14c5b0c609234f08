// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class DrawingSurface;
class SegmentComparison;
struct WireframeModel;

// The picture that "Показать все" shows: ClearPicture, then DrawModel in red;
// with a comparison, the model marked against the reference, with the legend
// in the lower right corner.
void DrawStudentPicture(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison* comparison);

// The same picture without the legend, for the printed page, which sets the
// legend (DrawStudentLegend) beside its caption.
void DrawStudentLines(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison* comparison);
void DrawStudentLegend(DrawingSurface& surface, const SegmentComparison& comparison);
