// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudentPicture.h"

#include "ComparisonPicture.h"
#include "PictureRoutines.h"

void DrawStudentPicture(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison* comparison)
{
    DrawStudentLines(surface, model, comparison);
    if (comparison)
        DrawStudentLegend(surface, *comparison);
}

void DrawStudentLines(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison* comparison)
{
    ClearPicture(surface);
    if (comparison)
        DrawComparisonLines(surface, model, *comparison);
    else
        DrawModel(surface, model, kLineColor);
}

void DrawStudentLegend(DrawingSurface& surface, const SegmentComparison& comparison)
{
    DrawComparisonLegend(surface, comparison, {"matched", "missing", "extra"});
}
