// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudentPicture.h"

#include "ComparisonPicture.h"
#include "PictureRoutines.h"

void DrawStudentPicture(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison* comparison)
{
    ClearPicture(surface);
    if (comparison)
        DrawComparison(surface, model, *comparison, {"matched", "missing", "extra"});
    else
        DrawModel(surface, model, kLineColor);
}
