// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelReading.h"

#include "JsonText.h"

namespace {

// Turns a model file's bytes into a model together with the reader's report on them, and writes
// both out as one JSON object. Of runs the reader once; Json only formats what that run left in
// model and report, so calling it again gives the same text.
const char* ProblemName(ModelFileReport::Problem problem)
{
    switch (problem) {
    case ModelFileReport::Problem::BadNumbers:
        return "badNumbers";
    case ModelFileReport::Problem::CannotOpen:
        return "cannotOpen";
    // None leaves the switch for the shared return, which also answers for a value outside the
    // enumerators.
    case ModelFileReport::Problem::None:
        break;
    }
    return "none";
}

} // namespace

ModelReading ModelReading::Of(std::string_view bytes)
{
    ModelReading reading;
    // The model is filled in place while the report comes back as the result, so the two always
    // describe the same bytes.
    reading.report = ReadModelText(reading.model, bytes);
    return reading;
}

std::string ModelReading::Json() const
{
    std::string json = "{\"problem\":" + JsonText::Quoted(ProblemName(report.problem));
    json += ",\"problemLine\":" + std::to_string(report.problemLine);
    json += ",\"problemColumn\":" + std::to_string(report.problemColumn);
    json += std::string(",\"moreThanCapacity\":") + (report.moreThanCapacity ? "true" : "false");
    json += ",\"lastScanResult\":" + std::to_string(report.lastScanResult);
    json += ",\"groupsRead\":" + std::to_string(report.groupsRead);
    json += ",\"messages\":[";
    const std::vector<ReaderMessage> messages = ReaderMessages(report);
    for (std::size_t i = 0; i < messages.size(); ++i)
        json += (i ? "," : "") + JsonText::Quoted(messages[i].text);
    json += "],\"groupStarts\":[";
    for (std::size_t i = 0; i < report.groupStarts.size(); ++i) {
        const auto& start = report.groupStarts[i];
        json += (i ? ",[" : "[") + std::to_string(start.line) + ',' + std::to_string(start.column) + ']';
    }
    json += "],\"lines\":[";
    // The bound is the capacity, not groupsRead, so the array has the same length however far the
    // reader got.
    for (int i = 0; i < WireframeModel::kCapacity; ++i) {
        const ModelLine line = model.Line(i);
        json += i ? ",[" : "[";
        for (const std::int32_t value : {line.Xn, line.Yn, line.Zn, line.Xk, line.Yk, line.Zk})
            json += std::to_string(value) + ',';
        // Each value left a comma behind it, and the last one becomes the closing bracket:
        // "1,2,3,4,5,6," ends as "1,2,3,4,5,6]".
        json.back() = ']';
    }
    return json + "]}";
}
