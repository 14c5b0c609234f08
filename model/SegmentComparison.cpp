#include "SegmentComparison.h"

#include "Segment.h"
#include "WireframeModel.h"

#include <algorithm>
#include <set>

SegmentComparison::SegmentComparison(const std::vector<ModelLine>& student, const std::vector<ModelLine>& reference)
{
    std::set<Segment> wanted;
    for (const ModelLine& line : reference)
        wanted.insert(Segment(line));
    std::set<Segment> given;
    for (int i = 0; i < static_cast<int>(student.size()); ++i) {
        const Segment segment(student[i]);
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
        if (!given.contains(segment) && reported.insert(segment).second)
            missingLines_.push_back(line);
    }
}

std::vector<ModelLine> SegmentComparison::LinesOf(const WireframeModel& model, int count)
{
    return model.Lines(std::min(count, WireframeModel::kCapacity));
}
