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
