// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SegmentComparison.h"

#include "Segment.h"
#include "WireframeModel.h"

#include <algorithm>
#include <set>

SegmentComparison::SegmentComparison(const std::vector<ModelLine>& student, const std::vector<ModelLine>& reference)
{
    // A line that collapses to a point is no segment of the solid: the unused
    // lines of a model are all (0,0,0)-(0,0,0).
    std::set<Segment> wanted;
    for (const ModelLine& line : reference)
        if (!Segment(line).IsPoint())
            wanted.insert(Segment(line));
    std::set<Segment> given;
    for (int i = 0; i < static_cast<int>(student.size()); ++i) {
        const Segment segment(student[i]);
        if (segment.IsPoint())
            continue;
        const bool first = given.insert(segment).second;
        const bool known = wanted.contains(segment);
        if (!known)
            extraLines_.push_back(i);
        if (first)
            ++(known ? matched_ : extra_);
    }
    std::set<Segment> reported;
    for (const ModelLine& line : reference) {
        const Segment segment(line);
        if (!segment.IsPoint() && !given.contains(segment) && reported.insert(segment).second)
            missingLines_.push_back(line);
    }
}

std::vector<ModelLine> SegmentComparison::LinesOf(const WireframeModel& model, int count)
{
    return model.Lines(std::min(count, WireframeModel::kCapacity));
}
