// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTurn.h"
#include "ScreenPointPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Pictures compared through Picture() are drawn about this point. Tests that need plain offsets
// from the picture's centre pass (0, 0) to Projection instead.
constexpr std::int32_t kOriginX = 400;
constexpr std::int32_t kOriginY = 200;

// These live at namespace scope because the case tables below hold references to them and read
// them only when the tests run.
const LinearMap kIsometricMap = AxonometricMap(kIsometricParams);
const LinearMap kDimetricMap = AxonometricMap(kDimetricParams);

// The view from the right, the side view's mirror: Y to the left, Z up.
constexpr LinearMap kRightSideMap{{1, 1, 1}, {0, -1, 0}, {0, 0, 1}};

// Sweeps 221 by 221 points on four levels of z and compares the truncated pixels, so a turn that
// is off by a small angle shows wherever it tips a coordinate over a whole pixel. Only view 0 is
// compared, as a turned model is drawn in a single view.
void ExpectSamePicture(const Projection& actual, const Projection& expected)
{
    for (std::int32_t z : {-30, 0, 17, 100})
        for (std::int32_t y = -110; y <= 110; ++y)
            for (std::int32_t x = -110; x <= 110; ++x)
                if (actual.Project(0, {x, y, z}) != expected.Project(0, {x, y, z})) {
                    // The failure is not fatal to the calling test, which goes on with its next
                    // comparison.
                    ADD_FAILURE() << "at (" << x << ", " << y << ", " << z << "): " << actual.Project(0, {x, y, z})
                                  << " instead of " << expected.Project(0, {x, y, z});
                    // One differing point is enough. Without this return a wrong picture could
                    // report nearly 200,000 failures.
                    return;
                }
}

LinearProjection Picture(const ModelTurn& turn, double eyeDegrees = 0)
{
    // The empty third argument is the place of the picture's centre, so the result depends only on
    // the origin, the turn's own state and the eye angle.
    return turn.Projection(kOriginX, kOriginY, {}, eyeDegrees);
}

// One way of turning a start view into another. The references have to name objects that outlive
// the test run, since the cases are copied into the suite and a temporary map would be gone by
// then.
struct TurnCase {
    const char* label;
    const LinearMap& start;
    std::function<void(ModelTurn&)> turn;
    const LinearMap& expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TurnCase. Without it a failing case would be reported as the raw bytes of the struct.
void PrintTo(const TurnCase& c, std::ostream* out)
{
    *out << c.label;
}

class QuarterTurnTest : public ::testing::TestWithParam<TurnCase> {};

// Quarter turns reached in any steps give the other views pixel for pixel.
TEST_P(QuarterTurnTest, GivesTheOtherViewExactly)
{
    const TurnCase& c = GetParam();
    // Both objects begin from a plain map. Only this one is turned, so what is compared is an
    // accumulated rotation against a view that was never rotated.
    ModelTurn turn(c.start);
    c.turn(turn);
    const ModelTurn expected(c.expected);
    ExpectSamePicture(Picture(turn), Picture(expected));
    // About the screen's corner small errors in the turn would show at once.
    ExpectSamePicture(turn.Projection(0, 0, {}), expected.Projection(0, 0, {}));
}

// The last argument makes the label the end of the test's name, so labels must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Views, QuarterTurnTest,
                         ::testing::Values(TurnCase{"FrontTurnedLeftIsTheViewFromTheLeft", kFrontMap,
                                                    [](ModelTurn& turn) { turn.Turn(90); }, kSideMap},
                                           TurnCase{"FrontTurnedInFiveDegreeStepsIsTheViewFromTheLeft", kFrontMap,
                                                    [](ModelTurn& turn) {
                                                        // 18 steps of 5 degrees make 90. Errors gathered
                                                        // over the single steps must not reach the pixels.
                                                        for (int i = 0; i < 18; ++i)
                                                            turn.Turn(5);
                                                    },
                                                    kSideMap},
                                           TurnCase{"FrontTurnedByHalfDegreesIsTheViewFromTheLeft", kFrontMap,
                                                    [](ModelTurn& turn) {
                                                        // 180 steps of half a degree, ten times as many as
                                                        // in the case above, again make exactly 90, since
                                                        // 0.5 has an exact binary form.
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
                                                        // 270 and 90 add up to 360, which has to draw the
                                                        // same pixels as no turn at all.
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
    // At 30 degrees the near point (0, 50, 0) moves from the middle to about 50 * sin 30 = 25
    // pixels right of it. The left point (50, 0, 0) moves in from 50 pixels left of the middle to
    // about 50 * cos 30 = 43.
    turn.Turn(30);
    EXPECT_GT(Picture(turn).Project(0, {0, 50, 0}).x, kOriginX);
    EXPECT_GT(Picture(turn).Project(0, {50, 0, 0}).x, kOriginX - 50);
    // A positive tilt takes the near side down and the top towards the
    // viewer, so that the top comes down the screen as well.
    ModelTurn tilted(kFrontMap);
    // The same numbers hold down the screen, where y grows downwards: the near point drops about
    // 25 pixels below the origin, and the top point comes down from 50 above it to about 43 above.
    tilted.Tilt(30);
    EXPECT_GT(Picture(tilted).Project(0, {0, 50, 0}).y, kOriginY);
    EXPECT_GT(Picture(tilted).Project(0, {0, 0, 50}).y, kOriginY - 50);
}

TEST(ModelTurn, TiltIsHeldAtAQuarterTurnEitherWay)
{
    ModelTurn turn(kIsometricMap);
    // 60 and 60 would be 120 but stop at 90. The next step of -500 then counts from the held 90
    // and stops at -90, so the surplus is not remembered.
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
    // Two zoom steps give 1.25 * 1.25 = 1.5625, which a double holds exactly, so the factor can be
    // compared without a tolerance. The expected picture is built directly from the map, an
    // identity rotation and that factor.
    turn.Start(kFrontMap);
    EXPECT_EQ(turn.TurnDegrees(), 0);
    EXPECT_EQ(turn.TiltDegrees(), 0);
    EXPECT_EQ(turn.ZoomFactor(), 1.5625);
    ExpectSamePicture(Picture(turn), LinearProjection("Space", kFrontMap, Rotation(), 1.5625, kOriginX, kOriginY));

    // A fresh turn gives Reset something to undo, as Start has already cleared the earlier angles.
    turn.Turn(10);
    turn.Reset(kFrontMap);
    EXPECT_EQ(turn.TurnDegrees(), 0);
    EXPECT_EQ(turn.ZoomFactor(), 1);
    ExpectSamePicture(Picture(turn), LinearProjection("Space", kFrontMap, Rotation(), 1, kOriginX, kOriginY));
}

TEST(ModelTurn, ZoomGoesInStepsWithinLimits)
{
    ModelTurn turn(kIsometricMap);
    // The factor is 1.25 raised to the sum of the steps: 1 gives 1.25, then 1 - 2 = -1 gives 1 /
    // 1.25 = 0.8.
    turn.Zoom(1);
    EXPECT_EQ(turn.ZoomFactor(), 1.25);
    turn.Zoom(-2);
    EXPECT_EQ(turn.ZoomFactor(), 0.8);
    // The sum of steps is held, not the factor, so the limits are whole powers of 1.25. They are
    // compared within a few units in the last place because pow may round differently.
    turn.Zoom(100);
    EXPECT_DOUBLE_EQ(turn.ZoomFactor(), std::pow(1.25, ModelTurn::kMaxZoomSteps));
    turn.Zoom(-1000);
    EXPECT_DOUBLE_EQ(turn.ZoomFactor(), std::pow(1.25, ModelTurn::kMinZoomSteps));
}

// The ends of a slanting box's edges round (40, 30, 50).
const std::vector<ModelPoint> kBoxEnds{{20, 10, 30}, {60, 50, 70}, {60, 10, 30}, {20, 50, 70}};
constexpr ModelPoint kBoxCentre{40, 30, 50};

// Where the picture draws a point, the picture's centre at (0, 0).
ScreenPoint At(const ModelTurn& turn, ModelPoint point)
{
    // With a zero origin and a zero centre the result is the point's own offset in pixels,
    // negative to the left and above.
    return turn.Projection(0, 0, {}).Project(0, point);
}

// Within the pixel that truncating a place between pixels may cost.
void ExpectNear(ScreenPoint actual, ScreenPoint expected, std::int64_t pixels = 1)
{
    // The tolerance holds for each axis by itself, so a point may be off by a pixel both across
    // and down. The points are printed because the difference alone would not show where they lie.
    EXPECT_LE(std::abs(actual.x - expected.x), pixels) << actual << " instead of " << expected;
    EXPECT_LE(std::abs(actual.y - expected.y), pixels) << actual << " instead of " << expected;
}

TEST(ModelTurn, FollowingAModelLeavesThePictureAndTurnsAndZoomsAboutItsCentre)
{
    for (const LinearMap* map : {&kIsometricMap, &kDimetricMap, &kFrontMap}) {
        ModelTurn turn(*map);
        // The model is followed before anything is turned. Its centre becomes the point to turn
        // about, yet the origin stays at (0, 0), so merely opening a model does not shift its
        // picture.
        turn.Follow(kBoxEnds);
        EXPECT_EQ(turn.OriginPlace(), (ModelTurn::Offset{0, 0}));
        const ScreenPoint centre = At(turn, kBoxCentre);
        const ScreenPoint corner = At(turn, kBoxEnds[0]);

        // Each step is held against the centre as first drawn, not against the step before, so a
        // slow drift over several operations would show as well.
        turn.Turn(37);
        ExpectNear(At(turn, kBoxCentre), centre);
        turn.Tilt(-25);
        ExpectNear(At(turn, kBoxCentre), centre);
        turn.Zoom(3);
        ExpectNear(At(turn, kBoxCentre), centre);
        turn.Zoom(-5);
        ExpectNear(At(turn, kBoxCentre), centre);
        // A direction button too turns the model in its place.
        turn.Start(kSideMap);
        ExpectNear(At(turn, kBoxCentre), centre);
        // Guards against a Start that does nothing, which would leave the centre in place and pass
        // the check above.
        EXPECT_NE(At(turn, kBoxEnds[0]), corner);
    }
}

// Wherever the picture was moved and however far it was zoomed, a quarter
// turn from the front is the view from the left, and a quarter tilt the plan.
TEST(ModelTurn, QuarterTurnsOfAMovedPictureAreTheDirectionsButtons)
{
    // Zoom, pan and an earlier turn are all done before Start, which drops the angle but has to
    // keep the zoom and the place of the centre.
    ModelTurn front(kIsometricMap);
    front.Follow(kBoxEnds);
    front.Zoom(2);
    front.Pan({13, -7});
    front.Turn(20);
    front.Start(kFrontMap);

    // Each branch works on its own copy, so Turn and Start set out from the same moved and zoomed
    // state and may differ only in how they reach the view.
    ModelTurn turned = front;
    turned.Turn(90);
    ModelTurn left = front;
    left.Start(kSideMap);
    ExpectSamePicture(Picture(turned), Picture(left));

    ModelTurn tilted = front;
    tilted.Tilt(90);
    ModelTurn plan = front;
    plan.Start(kPlanMap);
    ExpectSamePicture(Picture(tilted), Picture(plan));
}

TEST(ModelTurn, ResetGivesTheMainWindowsPictureWhateverCameBefore)
{
    // Everything that can shift or scale the picture is used once, and the model is exchanged at
    // the end, so that no leftover centre, fit or pan can survive Reset unnoticed.
    ModelTurn turn(kFrontMap);
    turn.Follow(kBoxEnds);
    turn.Turn(20);
    turn.Fit(kBoxEnds, 300, 200);
    turn.Zoom(3);
    turn.Pan({5, -3});
    turn.Follow(std::vector<ModelPoint>{{0, 0, 0}, {100, 90, 80}});

    turn.Reset(kIsometricMap);
    EXPECT_EQ(turn.OriginPlace(), (ModelTurn::Offset{0, 0}));
    const ModelTurn mainWindow(kIsometricMap);
    ExpectSamePicture(Picture(turn), Picture(mainWindow));
    // A model edited afterwards stays the main window's picture too.
    turn.Follow(kBoxEnds);
    EXPECT_EQ(turn.OriginPlace(), (ModelTurn::Offset{0, 0}));
    ExpectSamePicture(Picture(turn), Picture(mainWindow));
}

TEST(ModelTurn, AChangedModelKeepsThePictureAndTurnsAboutItsNewCentre)
{
    ModelTurn turn(kIsometricMap);
    turn.Follow(kBoxEnds);
    turn.Turn(30);
    turn.Zoom(2);
    turn.Pan({20, 10});
    // The origin's place after turning, zooming and panning is the reference: the new centre must
    // not shift it, although later turns are about another point.
    const ModelTurn::Offset origin = turn.OriginPlace();

    turn.Follow(std::vector<ModelPoint>{{0, 0, 0}, {100, 100, 100}});
    // Moving the turning point recomputes the origin through the rotation, so rounding is allowed
    // for, but far less than a pixel.
    EXPECT_NEAR(turn.OriginPlace().x, origin.x, 1e-9);
    EXPECT_NEAR(turn.OriginPlace().y, origin.y, 1e-9);
    // (50, 50, 50) is the middle of the new model's box. A turn still made about the old centre
    // (40, 30, 50) would swing it aside.
    const ScreenPoint centre = At(turn, {50, 50, 50});
    turn.Turn(45);
    ExpectNear(At(turn, {50, 50, 50}), centre);
}

TEST(ModelTurn, ZoomingAboutAPlaceKeepsTheModelThereInPlace)
{
    ModelTurn turn(kIsometricMap);
    turn.Follow(kBoxEnds);
    turn.Turn(10);
    const ModelPoint corner = kBoxEnds[2];
    // The place is taken once from the truncated pixel and reused for all steps. The steps 1, -1,
    // -1, 1 run through the factors 1.25, 1, 0.8 and back to 1, so both directions are tried on
    // both sides of 1.
    const ScreenPoint under = At(turn, corner);
    const ScreenPoint centre = At(turn, kBoxCentre);
    // The place is the corner's pixel, up to a pixel off the corner itself:
    // one step in or out moves the corner by at most 1.25 times that.
    for (int steps : {1, -1, -1, 1}) {
        // The casts are needed because a 64-bit integer in braces does not convert implicitly to
        // double.
        turn.ZoomAbout(steps, {double(under.x), double(under.y)});
        ExpectNear(At(turn, corner), under, 2);
    }
    turn.ZoomAbout(1, {double(under.x), double(under.y)});
    EXPECT_EQ(turn.ZoomFactor(), 1.25);
    // The model's centre moved away from the place, not the place from it.
    const ScreenPoint moved = At(turn, kBoxCentre);
    // One step in widens the distance between centre and place by a quarter. They lie about 28
    // pixels apart across the screen, so the centre alone moves some 7 pixels that way.
    EXPECT_GT(std::abs(moved.x - centre.x) + std::abs(moved.y - centre.y), 5);
}

TEST(ModelTurn, PanningMovesTheWholePictureByThePixels)
{
    ModelTurn turn(kDimetricMap);
    turn.Follow(kBoxEnds);
    turn.Turn(15);
    const ScreenPoint corner = At(turn, kBoxEnds[2]);
    // The shift is given in screen pixels and is not scaled or turned with the model, so the
    // result is compared exactly.
    turn.Pan({-30, 12});
    EXPECT_EQ(At(turn, kBoxEnds[2]), (ScreenPoint{corner.x - 30, corner.y + 12}));
    // And the model turns about its centre where it was moved to.
    const ScreenPoint centre = At(turn, kBoxCentre);
    turn.Turn(60);
    ExpectNear(At(turn, kBoxCentre), centre);
}

// A view, the angles to turn it by and the points to fit. The map is held by reference and must
// outlive the tests, while the points are owned by the case.
struct FitCase {
    const char* label;
    const LinearMap& map;
    double turnDegrees;
    double tiltDegrees;
    std::vector<ModelPoint> ends;
};

void PrintTo(const FitCase& c, std::ostream* out)
{
    *out << c.label;
}

class FitTest : public ::testing::TestWithParam<FitCase> {};

// 480 x 360 but for the margins: [16, 464] x [16, 344], the centre (240, 180).
TEST_P(FitTest, TheModelsBoxFillsThePictureButTheMarginsInItsCentre)
{
    const FitCase& c = GetParam();
    ModelTurn turn(c.map);
    // The zoom and pan are there to be overridden: a Fit that built on them would miss the centre
    // or the margins below.
    turn.Zoom(-3);
    turn.Pan({400, -90});
    turn.Turn(c.turnDegrees);
    turn.Tilt(c.tiltDegrees);
    // Fit comes after the turn and tilt because it measures the model as seen from the current
    // direction. It has to leave both angles alone.
    turn.Fit(c.ends, 480, 360);
    EXPECT_EQ(turn.TurnDegrees(), c.turnDegrees);
    EXPECT_EQ(turn.TiltDegrees(), c.tiltDegrees);

    const LinearProjection picture = turn.Projection(0, 0, {240, 180});
    // The bounds start from the first point, not from zero, since a zero would count as a drawn
    // point and widen them.
    ScreenPoint low = picture.Project(0, c.ends[0]);
    ScreenPoint high = low;
    for (const ModelPoint& end : c.ends) {
        const ScreenPoint p = picture.Project(0, end);
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    ExpectNear({(low.x + high.x) / 2, (low.y + high.y) / 2}, {240, 180});
    // The limits are the margins of 16 with one pixel allowed for truncation: 15 and 465 across,
    // 15 and 345 down.
    EXPECT_GE(low.x, 15);
    EXPECT_GE(low.y, 15);
    EXPECT_LE(high.x, 465);
    EXPECT_LE(high.y, 345);
    const bool across = low.x <= 17 && high.x >= 463;
    const bool down = low.y <= 17 && high.y >= 343;
    EXPECT_TRUE(across || down) << low << " to " << high;
}

// The far box checks that a size of about 100 survives coordinates in the millions. The huge one
// spans 4,000,000,000 in x, more than a 32-bit difference can hold. Each line has no extent in one
// screen direction, which must not be divided by.
INSTANTIATE_TEST_SUITE_P(
    Models, FitTest,
    ::testing::Values(
        FitCase{"IsometricBox", kIsometricMap, 0, 0, kBoxEnds}, FitCase{"TurnedAndTilted", kFrontMap, 30, 20, kBoxEnds},
        FitCase{"FarFromTheOrigin",
                kDimetricMap,
                -50,
                10,
                {{1000000, 2000000, 0}, {1000100, 2000000, 40}, {1000000, 2000090, 0}}},
        FitCase{"HugeCoordinates", kIsometricMap, 0, 0, {{-2000000000, 0, 0}, {2000000000, 2000000000, 2000000000}}},
        FitCase{"LineAcrossSeenFromTheFront", kFrontMap, 0, 0, {{0, 5, 5}, {100, 5, 5}}},
        FitCase{"LineUpSeenFromTheFront", kFrontMap, 0, 0, {{7, 5, 0}, {7, 5, 100}}}),
    [](const auto& param) { return std::string(param.param.label); });

TEST(ModelTurn, FitEnlargesAShortLineOnlySoFarAndAPointNotAtAll)
{
    ModelTurn turn(kFrontMap);
    // Filling 448 pixels with a line one unit long would need a zoom of 448, so the upper limit
    // takes effect.
    turn.Fit(std::vector<ModelPoint>{{10, 0, 10}, {11, 0, 10}}, 480, 360);
    EXPECT_EQ(turn.ZoomFactor(), ModelTurn::kMaxFitZoom);
    // From there the wheel goes its steps.
    turn.Zoom(100);
    // The steps multiply the fitted zoom instead of replacing it, and their count starts again at
    // zero after Fit. The wheel's range is therefore relative to the fit.
    EXPECT_DOUBLE_EQ(turn.ZoomFactor(), ModelTurn::kMaxFitZoom * std::pow(1.25, ModelTurn::kMaxZoomSteps));

    // A line seen end on, or points, come to the centre at zoom 1.
    turn.Fit(std::vector<ModelPoint>{{30, 0, 20}, {30, 100, 20}}, 480, 360);
    EXPECT_EQ(turn.ZoomFactor(), 1);
    EXPECT_EQ(At(turn, {30, 50, 20}), (ScreenPoint{0, 0}));
    // An erased model, every line at the origin: the main window's picture.
    ModelTurn erased(kIsometricMap);
    erased.Zoom(4);
    erased.Pan({17, 3});
    // With no extent at all Fit has to drop the earlier zoom and pan, leaving the origin itself at
    // the centre.
    erased.Fit(std::vector<ModelPoint>(100, ModelPoint{0, 0, 0}), 480, 360);
    EXPECT_EQ(erased.OriginPlace(), (ModelTurn::Offset{0, 0}));
    ExpectSamePicture(Picture(erased), Picture(ModelTurn(kIsometricMap)));
}

// A view with the unit vector, in model axes, that its tilt should turn about.
struct MapCase {
    const char* name;
    const LinearMap& map;
    Rotation::Vector across;
};

// Twice the square of this is 1, so the isometric axis has unit length. It has to be defined
// before kMaps, as both are initialised in order when the program starts.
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
        // The axis is level in the model and also level on the screen. In the dimetric view that
        // is X itself, whose end is drawn at the origin's height. In the isometric view X and Y
        // slope equally, so their difference is level.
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
        // Works out the unrounded place up the screen from the map's scales and directions.
        // Project would truncate it to a pixel and hide small errors.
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
            // Both eyes are held against the view without an eye angle, after a turn and a tilt,
            // so the eye's rotation must be applied about the screen's vertical and not the
            // model's.
            EXPECT_NEAR(height(turn.ModelRotation(2), p), height(turn.ModelRotation(), p), 1e-9);
            EXPECT_NEAR(height(turn.ModelRotation(-2), p), height(turn.ModelRotation(), p), 1e-9);
        }
        // Without this an eye angle that was ignored would pass the height checks.
        EXPECT_NE(across(turn.ModelRotation(2), {40, 10, 0}), across(turn.ModelRotation(), {40, 10, 0}));
    }
    // From the front the near side is +Y.
    const ModelTurn front(kFrontMap);
    // A point 100 units near moves by about 100 * sin 2 = 3.5 pixels, right for the positive angle
    // and left for the negative one, enough to outlast truncation.
    EXPECT_GT(Picture(front, 2).Project(0, {0, 100, 0}).x, kOriginX);
    EXPECT_LT(Picture(front, -2).Project(0, {0, 100, 0}).x, kOriginX);
}

} // namespace
