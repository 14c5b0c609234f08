#pragma once

#include "ModelFileScanner.h"

#include <string>
#include <vector>

struct ModelFileReport;
struct WireframeModel;

// Something a teacher wants to know about a model although the program draws
// it without complaint, with the place in the file it points at.
struct ModelWarning {
    ModelFileScanner::Position where;
    std::string text;

    bool operator==(const ModelWarning&) const = default;
};

// Segments of zero length, the same segment twice (either way round), and
// content past the 50th line, each at the place the report gives for it.
std::vector<ModelWarning> CheckModel(const WireframeModel& model, const ModelFileReport& report);
