// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the reader, ReadModelText on the bytes that
// ReadModelFile reads from a file, and checks what every report must satisfy.

#include "ModelFileReader.h"
#include "WireframeModel.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr ModelLine kUntouched{-7, -7, -7, -7, -7, -7};

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "model reader invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WireframeModel model;
    for (int i = 0; i < WireframeModel::kCapacity; ++i)
        model.SetLine(i, kUntouched);

    const ModelFileReport report = ReadModelText(model, std::string_view(reinterpret_cast<const char*>(data), size));

    Require(report.lastScanResult >= -1 && report.lastScanResult <= 7, "lastScanResult within -1..7");
    Require(report.groupsRead >= 0 && report.groupsRead <= WireframeModel::kCapacity, "groupsRead within 0..50");
    Require(report.problem != ModelFileReport::Problem::CannotOpen, "bytes in memory never fail to open");

    const bool badNumbers = report.problem == ModelFileReport::Problem::BadNumbers;
    Require(badNumbers == (report.lastScanResult != 7 && report.lastScanResult != -1),
            "bad numbers exactly when the last scan was short");
    Require(!report.moreThanCapacity || (report.groupsRead == WireframeModel::kCapacity && !badNumbers),
            "content past line 49 only after fifty groups");
    Require((badNumbers || report.moreThanCapacity) == (report.problemLine >= 1 && report.problemColumn >= 1),
            "a position exactly when there is a problem");
    Require(report.lastScanResult == -1 || report.lastScanResult == 7 || report.groupsRead < WireframeModel::kCapacity,
            "no scan after the fiftieth group");

    Require(report.groupStarts.size() == static_cast<std::size_t>(report.groupsRead), "one start for each group read");
    for (std::size_t i = 1; i < report.groupStarts.size(); ++i) {
        const auto before = report.groupStarts[i - 1];
        const auto after = report.groupStarts[i];
        Require(before.line < after.line || (before.line == after.line && before.column < after.column),
                "groups begin in file order");
    }

    // Nothing past the complete groups and the one that broke off is touched;
    // the lines model.Line() reaches are all within the capacity.
    for (int i = report.groupsRead + 1; i < WireframeModel::kCapacity; ++i)
        Require(model.Line(i) == kUntouched, "lines past the groups read keep their values");
    return 0;
}
