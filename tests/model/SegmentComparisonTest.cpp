// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SegmentComparison.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each case hands two lists of model lines to SegmentComparison and states the counts and indices
// it must report. Segments are compared as sets: the order of the lines, the order of a line's two
// ends and repeats leave the counts alone, and lines whose ends coincide drop out.
struct ComparisonCase {
    const char* name;
    std::vector<ModelLine> student;
    std::vector<ModelLine> reference;
    int matched;
    int missing;
    int extra;
    std::vector<int> extraLines;
};

void PrintTo(const ComparisonCase& c, std::ostream* out)
{
    *out << c.name;
}

const ModelLine kA{0, 0, 0, 10, 0, 0};
const ModelLine kAReversed{10, 0, 0, 0, 0, 0};
const ModelLine kB{0, 0, 0, 0, 10, 0};
const ModelLine kC{0, 0, 0, 0, 0, 10};
const ModelLine kPoint{5, 5, 5, 5, 5, 5};
const ModelLine kUnused{};

const ComparisonCase kCases[] = {
    {"Identical", {kA, kB}, {kA, kB}, 2, 0, 0, {}},
    {"EndsInTheOtherOrder", {kAReversed}, {kA}, 1, 0, 0, {}},
    {"OrderOfTheLinesDoesNotMatter", {kB, kA}, {kA, kB}, 2, 0, 0, {}},
    {"OneMissingOneExtra", {kA, kC}, {kA, kB}, 1, 1, 1, {1}},
    {"RepeatedSegmentCountsOnce", {kA, kAReversed, kA}, {kA}, 1, 0, 0, {}},
    {"RepeatedInTheReferenceCountsOnce", {}, {kB, kB}, 0, 1, 0, {}},
    {"RepeatedExtraCountsOnceButIsMarkedEachTime", {kC, kC}, {}, 0, 0, 1, {0, 1}},
    // A model's unused lines are all (0,0,0)-(0,0,0).
    {"PointsAreLeftOutOnBothSides", {kA, kUnused, kPoint, kUnused}, {kPoint, kA, kUnused}, 1, 0, 0, {}},
    {"NothingAtAll", {}, {}, 0, 0, 0, {}},
};

class SegmentComparisonTest : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(SegmentComparisonTest, CountsSegmentsAsSets)
{
    const ComparisonCase& c = GetParam();
    const SegmentComparison comparison(c.student, c.reference);
    EXPECT_EQ(comparison.Matched(), c.matched);
    EXPECT_EQ(comparison.Missing(), c.missing);
    EXPECT_EQ(comparison.Extra(), c.extra);
    EXPECT_EQ(comparison.ExtraLines(), c.extraLines);
    // The list has one entry for each distinct missing segment: kB twice in the reference still
    // makes a list of one.
    EXPECT_EQ(int(comparison.MissingLines().size()), c.missing);
}

INSTANTIATE_TEST_SUITE_P(Models, SegmentComparisonTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
