// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReferenceCheck.h"

#include "ModelFileReader.h"
#include "Segment.h"
#include "SegmentComparison.h"

#include <algorithm>

// Decides whether a reference can be compared with and words the result: Of tests the reading
// report before it looks at the lines, and Counts formats the three totals of a finished
// comparison.
ReferenceCheck::Outcome ReferenceCheck::Of(const ModelFileReport& report, const std::vector<ModelLine>& lines)
{
    if (report.problem != ModelFileReport::Problem::None || report.moreThanCapacity)
        return Outcome::NotReadWhole;
    // An empty list gives WithoutLines too, since none_of holds for no elements.
    if (std::none_of(lines.begin(), lines.end(), [](const ModelLine& line) { return !Segment(line).IsPoint(); }))
        return Outcome::WithoutLines;
    return Outcome::Comparable;
}

std::string ReferenceCheck::Counts(const SegmentComparison& comparison)
{
    return "Совпадает линий: " + std::to_string(comparison.Matched()) + ". Не хватает: "
           + std::to_string(comparison.Missing()) + ". Лишних: " + std::to_string(comparison.Extra()) + '.';
}
