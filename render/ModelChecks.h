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

    bool operator==(const ModelWarning& other) const
    {
        return where.line == other.where.line && where.column == other.where.column && text == other.text;
    }
};

// Segments of zero length, the same segment twice (either way round), and
// content past the 50th line; groupStarts[i] is where line i begins.
std::vector<ModelWarning> CheckModel(const WireframeModel& model, const ModelFileReport& report,
                                     const std::vector<ModelFileScanner::Position>& groupStarts);
