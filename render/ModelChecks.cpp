#include "ModelChecks.h"

#include "ModelFileReader.h"
#include "Segment.h"
#include "WireframeModel.h"

#include <map>

namespace {

std::string At(ModelFileScanner::Position where)
{
    return std::to_string(where.line) + ":" + std::to_string(where.column);
}

} // namespace

std::vector<ModelWarning> CheckModel(const WireframeModel& model, const ModelFileReport& report)
{
    std::vector<ModelWarning> warnings;
    // One start for each line the file filled.
    const std::vector<ModelFileScanner::Position>& starts = report.groupStarts;
    std::map<Segment, int> firstLine;
    for (int i = 0; i < static_cast<int>(starts.size()); ++i) {
        const Segment segment(model.Line(i));
        if (segment.IsPoint())
            warnings.push_back({starts[i], "zero-length segment (model line " + std::to_string(i) + ")"});
        const auto [earlier, first] = firstLine.emplace(segment, i);
        if (!first)
            warnings.push_back({starts[i], "the same segment as at " + At(starts[earlier->second]) + " (model lines "
                                               + std::to_string(earlier->second) + " and " + std::to_string(i) + ")"});
    }
    if (report.moreThanCapacity)
        warnings.push_back(
            {{report.problemLine, report.problemColumn}, "more than 50 lines; the rest of the file is not read"});
    return warnings;
}
