// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelChecks.h"

#include "ModelFileReader.h"
#include "Segment.h"
#include "WireframeModel.h"

#include <map>

namespace {

QString At(ModelFileScanner::Position where)
{
    return QStringLiteral("%1:%2").arg(where.line).arg(where.column);
}

} // namespace

bool ModelChecks::IsEmptyModel(const ModelFileReport& report)
{
    return report.groupsRead == 0 && report.problem == ModelFileReport::Problem::None && !report.moreThanCapacity;
}

QString ModelChecks::EmptyModel()
{
    return tr("empty model");
}

std::vector<ModelWarning> ModelChecks::Check(const WireframeModel& model, const ModelFileReport& report)
{
    std::vector<ModelWarning> warnings;
    if (IsEmptyModel(report))
        warnings.push_back({{1, 1}, EmptyModel()});
    // One start for each line the file filled.
    const std::vector<ModelFileScanner::Position>& starts = report.groupStarts;
    std::map<Segment, int> firstLine;
    for (int i = 0; i < static_cast<int>(starts.size()); ++i) {
        const Segment segment(model.Line(i));
        if (segment.IsPoint())
            warnings.push_back({starts[i], tr("zero-length segment (model line %1)").arg(i)});
        const auto [earlier, first] = firstLine.emplace(segment, i);
        if (!first)
            warnings.push_back({starts[i], tr("the same segment as at %1 (model lines %2 and %3)")
                                               .arg(At(starts[earlier->second]))
                                               .arg(earlier->second)
                                               .arg(i)});
    }
    if (report.moreThanCapacity)
        warnings.push_back(
            {{report.problemLine, report.problemColumn}, tr("more than 50 lines; the rest of the file is not read")});
    return warnings;
}
