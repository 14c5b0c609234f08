// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelLine.h"

#include <vector>

struct WireframeModel;

// A student's model against the teacher's, both taken as sets of segments:
// the direction of a line, the order of the lines and their numbers in the
// file do not matter, a segment given twice counts once, and a line that
// collapses to a point is left out on both sides.
class SegmentComparison {
public:
    SegmentComparison(const std::vector<ModelLine>& student, const std::vector<ModelLine>& reference);

    int Matched() const { return matched_; }
    int Missing() const { return static_cast<int>(missingLines_.size()); }
    int Extra() const { return extra_; }

    // Indices of the student's lines whose segment the reference lacks.
    const std::vector<int>& ExtraLines() const { return extraLines_; }
    // One line of the reference for each segment the student lacks.
    const std::vector<ModelLine>& MissingLines() const { return missingLines_; }

    // Lines 0..count-1 of the model: the ones a file filled.
    static std::vector<ModelLine> LinesOf(const WireframeModel& model, int count);

private:
    int matched_ = 0;
    int extra_ = 0;
    std::vector<int> extraLines_;
    std::vector<ModelLine> missingLines_;
};
