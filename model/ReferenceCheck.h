// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelLine.h"

#include <string>
#include <vector>

class SegmentComparison;
struct ModelFileReport;

// "Сравнить с эталоном..." in the window and on the page alike: whether the
// teacher's file, once read, can be compared with, and the words that tell
// how it went.
class ReferenceCheck {
public:
    enum class Outcome {
        Comparable,
        // Read only in part: right lines of the student's would be marked as
        // extra, so the teacher's file is mended first; the reader's
        // messages say why.
        NotReadWhole,
        // Every line collapses to a point.
        WithoutLines,
    };

    static constexpr const char* kWithoutLines = "Эталон не содержит линий.";

    // The reference's report, and its lines (the groups read).
    static Outcome Of(const ModelFileReport& report, const std::vector<ModelLine>& lines);

    // "Совпадает линий: M. Не хватает: N. Лишних: E."
    static std::string Counts(const SegmentComparison& comparison);
};
