// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class DrawingSurface;
class SegmentComparison;
struct WireframeModel;

// The picture that "Показать все" shows: ClearPicture, then DrawModel in red;
// with a comparison, the model marked against the reference, with a legend.
void DrawStudentPicture(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison* comparison);
