// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTurn.h"
#include "ScreenPointPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kOriginX = 400;
constexpr std::int32_t kOriginY = 200;

const LinearMap kIsometricMap = AxonometricMap(kIsometricParams);
const LinearMap kDimetricMap = AxonometricMap(kDimetricParams);

// The view from the right, the side view's mirror: Y to the left, Z up.
constexpr LinearMap kRightSideMap{{1, 1, 1}, {0, -1, 0}, {0, 0, 1}};

void ExpectSamePicture(const Projection& actual, const Projection& expected)
{
    for (std::int32_t z : {-30, 0, 17, 100})
        for (std::int32_t y = -110; y <= 110; ++y)
            for (std::int32_t x = -110; x <= 110; ++x)
                if (actual.Project(0, {x, y, z}) != expected.Project(0, {x, y, z})) {
                    ADD_FAILURE() << "at (" << x << ", " << y << ", " << z << "): " << actual.Project(0, {x, y, z})
                                  << " instead of " << expected.Project(0, {x, y, z});
                    return;
                }
}

LinearProjection Picture(const ModelTurn& turn, double eyeDegrees = 0)
{
    return turn.Projection(kOriginX, kOriginY, {}, eyeDegrees);
}

struct TurnCase {
    const char* label;
    const LinearMap& start;
    std::function<void(ModelTurn&)> turn;
    const LinearMap& expected;
};

void PrintTo(const TurnCase& c, std::ostream* out)
{
    *out << c.label;
}

class QuarterTurnTest : public ::testing::TestWithParam<TurnCase> {};

// Quarter turns reached in any steps give the other views pixel for pixel.
TEST_P(QuarterTurnTest, GivesTheOtherViewExactly)
{
    const TurnCase& c = GetParam();
    ModelTurn turn(c.start);
    c.turn(turn);
    const ModelTurn expected(c.expected);
    ExpectSamePicture(Picture(turn), Picture(expected));
    // About the screen's corner small errors in the turn would show at once.
    ExpectSamePicture(turn.Projection(0, 0, {}), expected.Projection(0, 0, {}));
}

INSTANTIATE_TEST_SUITE_P(Views, QuarterTurnTest,
                         ::testing::Values(TurnCase{"FrontTurnedLeftIsTheViewFromTheLeft", kFrontMap,
                                                    [](ModelTurn& turn) { turn.Turn(90); }, kSideMap},
                                           TurnCase{"FrontTurnedInFiveDegreeStepsIsTheViewFromTheLeft", kFrontMap,
                                                    [](ModelTurn& turn) {
                                                        for (int i = 0; i < 18; ++i)
                                                            turn.Turn(5);
                                                    },
                                                    kSideMap},
                                           TurnCase{"FrontTurnedByHalfDegreesIsTheViewFromTheLeft", kFrontMap,
                                                    [](ModelTurn& turn) {
                                                        for (int i = 0; i < 180; ++i)
                                                            turn.Turn(0.5);
                                                    },
                                                    kSideMap},
                                           TurnCase{"FrontTurnedRightIsTheViewFromTheRight", kFrontMap,
                                                    [](ModelTurn& turn) { turn.Turn(-90); }, kRightSideMap},
                                           TurnCase{"LeftTurnedBackIsTheFront", kSideMap,
                                                    [](ModelTurn& turn) { turn.Turn(-90); }, kFrontMap},
                                           TurnCase{"FullTurnIsTheStart", kFrontMap,
                                                    [](ModelTurn& turn) {
                                                        turn.Turn(270);
                                                        turn.Turn(90);
                                                    },
                                                    kFrontMap},
                                           TurnCase{"FrontTiltedIsThePlan", kFrontMap,
                                                    [](ModelTurn& turn) { turn.Tilt(90); }, kPlanMap}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST(ModelTurn, PositiveTurnBringsTheLeftSideTowardsTheViewer)
{
    // From the front the viewer looks along -Y; the model's near side is +Y
    // and its left side +X.
    ModelTurn turn(kFrontMap);
    turn.Turn(30);
    EXPECT_GT(Picture(turn).Project(0, {0, 50, 0}).x, kOriginX);
    EXPECT_GT(Picture(turn).Project(0, {50, 0, 0}).x, kOriginX - 50);
    // A positive tilt takes the near side down and the top towards the
    // viewer, so that the top comes down the screen as well.
    ModelTurn tilted(kFrontMap);
    tilted.Tilt(30);
    EXPECT_GT(Picture(tilted).Project(0, {0, 50, 0}).y, kOriginY);
    EXPECT_GT(Picture(tilted).Project(0, {0, 0, 50}).y, kOriginY - 50);
}

TEST(ModelTurn, TiltIsHeldAtAQuarterTurnEitherWay)
{
    ModelTurn turn(kIsometricMap);
    turn.Tilt(60);
    turn.Tilt(60);
    EXPECT_EQ(turn.TiltDegrees(), 90);
    turn.Tilt(-500);
    EXPECT_EQ(turn.TiltDegrees(), -90);
}

TEST(ModelTurn, StartUndoesTheTurnAndKeepsTheZoomResetUndoesBoth)
{
    ModelTurn turn(kIsometricMap);
    turn.Turn(35);
    turn.Tilt(-20);
    turn.Zoom(2);
    turn.Start(kFrontMap);
    EXPECT_EQ(turn.TurnDegrees(), 0);
    EXPECT_EQ(turn.TiltDegrees(), 0);
    EXPECT_EQ(turn.ZoomFactor(), 1.5625);
    ExpectSamePicture(Picture(turn), LinearProjection("Space", kFrontMap, Rotation(), 1.5625, kOriginX, kOriginY));

    turn.Turn(10);
    turn.Reset();
    EXPECT_EQ(turn.TurnDegrees(), 0);
    EXPECT_EQ(turn.ZoomFactor(), 1);
    ExpectSamePicture(Picture(turn), LinearProjection("Space", kFrontMap, Rotation(), 1, kOriginX, kOriginY));
}

TEST(ModelTurn, ZoomGoesInStepsWithinLimits)
{
    ModelTurn turn(kIsometricMap);
    turn.Zoom(1);
    EXPECT_EQ(turn.ZoomFactor(), 1.25);
    turn.Zoom(-2);
    EXPECT_EQ(turn.ZoomFactor(), 0.8);
    turn.Zoom(100);
    EXPECT_DOUBLE_EQ(turn.ZoomFactor(), std::pow(1.25, ModelTurn::kMaxZoomSteps));
    turn.Zoom(-1000);
    EXPECT_DOUBLE_EQ(turn.ZoomFactor(), std::pow(1.25, ModelTurn::kMinZoomSteps));
}

struct MapCase {
    const char* name;
    const LinearMap& map;
    Rotation::Vector across;
};

const double kHalfRoot2 = std::sqrt(0.5);
const MapCase kMaps[] = {{"isometric", kIsometricMap, {-kHalfRoot2, kHalfRoot2, 0}},
                         {"dimetric", kDimetricMap, {-1, 0, 0}},
                         {"front", kFrontMap, {-1, 0, 0}},
                         {"plan", kPlanMap, {-1, 0, 0}},
                         {"side", kSideMap, {0, 1, 0}}};

TEST(ModelTurn, TiltsAboutTheHorizontalLineDrawnAcrossTheScreen)
{
    for (const MapCase& c : kMaps) {
        SCOPED_TRACE(c.name);
        const Rotation::Vector across = ModelTurn::AcrossAxis(c.map);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(across[i], c.across[i], 1e-12) << i;
    }
}

// The two eyes see the model turned about the screen's vertical: every point
// moves across only, and the left eye sees the near side further right.
TEST(ModelTurn, EyesSeeTheModelTurnedAboutTheScreensVertical)
{
    for (const MapCase& c : kMaps) {
        SCOPED_TRACE(c.name);
        ModelTurn turn(c.map);
        turn.Turn(25);
        turn.Tilt(-15);
        const auto height = [&](const Rotation& r, Rotation::Vector p) {
            const Rotation::Vector q = r.Apply(p);
            return q[0] * c.map.scale[0] * c.map.up[0] + q[1] * c.map.scale[1] * c.map.up[1]
                   + q[2] * c.map.scale[2] * c.map.up[2];
        };
        const auto across = [&](const Rotation& r, Rotation::Vector p) {
            const Rotation::Vector q = r.Apply(p);
            return q[0] * c.map.scale[0] * c.map.right[0] + q[1] * c.map.scale[1] * c.map.right[1]
                   + q[2] * c.map.scale[2] * c.map.right[2];
        };
        for (const Rotation::Vector p : {Rotation::Vector{40, 10, 0}, {-70, 33, 90}, {0, 0, 100}}) {
            EXPECT_NEAR(height(turn.ModelRotation(2), p), height(turn.ModelRotation(), p), 1e-9);
            EXPECT_NEAR(height(turn.ModelRotation(-2), p), height(turn.ModelRotation(), p), 1e-9);
        }
        EXPECT_NE(across(turn.ModelRotation(2), {40, 10, 0}), across(turn.ModelRotation(), {40, 10, 0}));
    }
    // From the front the near side is +Y.
    const ModelTurn front(kFrontMap);
    EXPECT_GT(Picture(front, 2).Project(0, {0, 100, 0}).x, kOriginX);
    EXPECT_LT(Picture(front, -2).Project(0, {0, 100, 0}).x, kOriginX);
}

} // namespace
