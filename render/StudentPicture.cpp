// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StudentPicture.h"

#include "ComparisonPicture.h"
#include "PictureRoutines.h"

#include <QCoreApplication>

void DrawStudentPicture(DrawingSurface& surface, const WireframeModel& model, const SegmentComparison* comparison)
{
    // The lines go first because drawing them clears the surface; a legend drawn before would be
    // wiped out.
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
    // In the report's language, as the rest of what the run writes.
    const auto word = [](const char* text) {
        // QT_TRANSLATE_NOOP below just marks a literal for the translation tools and yields it
        // unchanged; the lookup happens here, at run time. The context here must stay the same as
        // in the macros, or the words come out untranslated.
        return QCoreApplication::translate("StudentPicture", text).toStdString();
    };
    // The words' order is matched, missing, extra.
    DrawComparisonLegend(surface, comparison,
                         {word(QT_TRANSLATE_NOOP("StudentPicture", "matched")),
                          word(QT_TRANSLATE_NOOP("StudentPicture", "missing")),
                          word(QT_TRANSLATE_NOOP("StudentPicture", "extra"))});
}
