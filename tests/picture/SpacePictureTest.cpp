// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpacePicture.h"
#include "ModelTurn.h"
#include "RecordingSurface.h"
#include "WireframeModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

std::string Move(std::int64_t x, std::int64_t y)
{
    return "MoveTo " + std::to_string(x) + "," + std::to_string(y);
}

std::string Line(std::int64_t x, std::int64_t y)
{
    return "LineTo " + std::to_string(x) + "," + std::to_string(y);
}

// Line 0 runs along X, line 1 is empty, line 2 runs along Y and so is seen
// end on from the front; the others are empty.
WireframeModel SmallModel(int currentLine)
{
    WireframeModel model;
    model.SetLine(0, {40, 10, 0, 0, 10, 30});
    model.SetLine(2, {5, 0, 20, 5, 60, 20});
    model.currentLine = currentLine;
    return model;
}

// 480 x 360: the origin (400, 200) is drawn at the centre, (240, 180).
class SpacePictureTest : public ::testing::Test {
protected:
    RecordingSurface surface{480, 360, {240, 240, 240}};
    const Calls cleared{"BrushColor 240,240,240", "FillRect 0,0,480,360"};
};

TEST_F(SpacePictureTest, DrawsLettersAxesLinesAndTheSelectedLineAboutTheCentre)
{
    DrawSpacePicture(surface, SmallModel(0), ModelTurn(kFrontMap));

    Calls expected = cleared;
    // X's letter left of its axis' end at (140, 180), Z's above (240, 80);
    // Y is seen end on and has none.
    expected.insert(expected.end(), {"TextOut 128,173 X", "TextOut 237,64 Z"});
    expected.insert(expected.end(),
                    {"PenWidth 1", "PenColor 0,0,255", Move(140, 180), Line(240, 180), Move(240, 80), Line(240, 180)});
    // Line 0 from (40, 10, 0) to (0, 10, 30); lines 1 and 2 are points.
    expected.insert(expected.end(), {"PenColor 255,0,0", Move(200, 180), Line(240, 150)});
    expected.insert(expected.end(), {"PenColor 0,128,0", "PenWidth 3", Move(200, 180), Line(240, 150), "PenWidth 1"});
    EXPECT_EQ(surface.calls, expected);
}

TEST_F(SpacePictureTest, ASelectedLineSeenAsAPointIsNotDrawn)
{
    DrawSpacePicture(surface, SmallModel(2), ModelTurn(kFrontMap));
    for (const std::string& call : surface.calls) {
        EXPECT_NE(call, "PenColor 0,128,0");
        EXPECT_NE(call, "PenWidth 3");
    }

    // Turned, it is a line again.
    ModelTurn turned(kFrontMap);
    turned.Turn(90);
    RecordingSurface side(480, 360);
    DrawSpacePicture(side, SmallModel(2), turned);
    const Calls tail(side.calls.end() - 5, side.calls.end());
    EXPECT_EQ(tail, (Calls{"PenColor 0,128,0", "PenWidth 3", Move(240, 160), Line(300, 160), "PenWidth 1"}));
}

// The teacher's report shows a model without a line debugger: no line is
// selected, and the picture is the same as with one seen as a point.
TEST_F(SpacePictureTest, WithoutASelectedLineNoneIsDrawn)
{
    for (const int none : {-1, WireframeModel::kCapacity}) {
        RecordingSurface without(480, 360, {240, 240, 240});
        DrawSpacePicture(without, SmallModel(none), ModelTurn(kFrontMap));
        RecordingSurface point(480, 360, {240, 240, 240});
        DrawSpacePicture(point, SmallModel(2), ModelTurn(kFrontMap));
        EXPECT_EQ(without.calls, point.calls) << none;
        EXPECT_NO_THROW(SpacePictureEnds(SmallModel(none))) << none;
    }
}

// The letters the picture writes, as their TextOut calls.
Calls Letters(const Calls& calls)
{
    Calls letters;
    std::ranges::copy_if(calls, std::back_inserter(letters),
                         [](const std::string& call) { return call.starts_with("TextOut "); });
    return letters;
}

// At a small zoom the axes are short and the letters would crowd the origin
// and the model's lines; an axis turned nearly end on has no letter either.
TEST_F(SpacePictureTest, AxesTooShortForALetterHaveNone)
{
    const struct {
        const char* label;
        std::function<void(ModelTurn&)> change;
        Calls letters;
    } cases[] = {
        // The axes 82 pixels long; then 82 * 0.8^5 = 27 and 82 * 0.8^6 = 21.
        {"zoom 1", [](ModelTurn&) {}, {"TextOut 157,217 X", "TextOut 316,217 Y", "TextOut 237,82 Z"}},
        {"five steps out",
         [](ModelTurn& turn) { turn.Zoom(-5); },
         {"TextOut 205,190 X", "TextOut 268,190 Y", "TextOut 237,137 Z"}},
        {"six steps out", [](ModelTurn& turn) { turn.Zoom(-6); }, {}},
        {"eight steps out", [](ModelTurn& turn) { turn.Zoom(-8); }, {}},
        // Y turned 10 degrees out of the front view is drawn 17 pixels long.
        {"nearly end on",
         [](ModelTurn& turn) {
             turn.Start(kFrontMap);
             turn.Turn(10);
         },
         {"TextOut 129,173 X", "TextOut 237,64 Z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ModelTurn turn(AxonometricMap(kIsometricParams));
        c.change(turn);
        RecordingSurface picture(480, 360);
        DrawSpacePicture(picture, WireframeModel{}, turn);
        EXPECT_EQ(Letters(picture.calls), c.letters);
    }
}

// However far the picture is moved or enlarged, each letter's box (7 x 14
// pixels) stays inside it, towards where its axis runs out.
TEST_F(SpacePictureTest, LettersStayInsideThePicture)
{
    const struct {
        const char* label;
        ScreenPoint pan;
        int zoomSteps;
        Calls letters;
    } cases[] = {
        {"moved up", {0, -150}, 0, {"TextOut 128,23 X", "TextOut 237,0 Z"}},
        {"moved right", {300, 0}, 0, {"TextOut 428,173 X", "TextOut 473,64 Z"}},
        {"moved down and left", {-300, 250}, 0, {"TextOut 0,346 X", "TextOut 0,314 Z"}},
        // The axes 596 pixels long run out at the top and the left.
        {"enlarged", {0, 0}, 8, {"TextOut 0,173 X", "TextOut 237,0 Z"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ModelTurn turn(kFrontMap);
        turn.Zoom(c.zoomSteps);
        turn.Pan(c.pan);
        RecordingSurface picture(480, 360);
        DrawSpacePicture(picture, WireframeModel{}, turn);
        EXPECT_EQ(Letters(picture.calls), c.letters);
    }
}

// An axis that runs out of the picture sideways has its letter where it
// leaves the picture, not in the corner beyond.
TEST_F(SpacePictureTest, ALetterStaysBesideItsAxisWhereTheAxisRunsOut)
{
    ModelTurn turn(AxonometricMap(kIsometricParams));
    turn.Zoom(6);
    RecordingSurface picture(480, 360);
    DrawSpacePicture(picture, WireframeModel{}, turn);
    const Calls letters = Letters(picture.calls);
    ASSERT_FALSE(letters.empty());
    int x = 0;
    int y = 0;
    ASSERT_EQ(std::sscanf(letters[0].c_str(), "TextOut %d,%d X", &x, &y), 2) << letters[0];
    // The X axis runs from (240, 180) to the lower left, about 30 degrees
    // below the horizontal, and leaves at the left edge.
    EXPECT_EQ(x, 0);
    const ScreenPoint end = turn.Projection(400, 200, {-160, -20}).Project(0, {100, 0, 0});
    const double slope = double(end.y - 180) / double(end.x - 240);
    const double onTheAxis = 180 + slope * (x + 3.5 - 240);
    EXPECT_NEAR(y + 7, onTheAxis, 6);
    EXPECT_LT(y, 360 - 14 - 10);
}

TEST_F(SpacePictureTest, ALetterThatWouldCoverAnotherIsLeftOut)
{
    // X and Y are both drawn to the left, one over the other.
    constexpr LinearMap kSameWay{{1, 1, 1}, {-1, -1, 0}, {0, 0, 1}};
    RecordingSurface picture(480, 360);
    DrawSpacePicture(picture, WireframeModel{}, ModelTurn(kSameWay));
    EXPECT_EQ(Letters(picture.calls), (Calls{"TextOut 128,173 X", "TextOut 237,64 Z"}));

    // Held against the same corner, Z gives way to X.
    ModelTurn corner(kFrontMap);
    corner.Pan({-400, -400});
    RecordingSurface cornered(480, 360);
    DrawSpacePicture(cornered, WireframeModel{}, corner);
    EXPECT_EQ(Letters(cornered.calls), (Calls{"TextOut 0,0 X"}));
}

struct EyeCase {
    SpaceEye eye;
    double degrees;
    const char* colour;
};

// Each eye sees the model turned to its side, everything in its colour;
// the letters are where the picture for both eyes has them.
TEST_F(SpacePictureTest, EachEyeSeesTheModelTurnedToItsSideInItsColour)
{
    ModelTurn turn(kFrontMap);
    turn.Tilt(10);
    RecordingSurface both(480, 360, {240, 240, 240});
    DrawSpacePicture(both, SmallModel(0), turn);
    const ScreenPoint shift{-160, -20};

    for (const EyeCase& c : {EyeCase{SpaceEye::Left, 2, "255,0,0"}, EyeCase{SpaceEye::Right, -2, "0,255,255"}}) {
        SCOPED_TRACE(c.colour);
        RecordingSurface eye(480, 360, {240, 240, 240});
        DrawSpacePicture(eye, SmallModel(0), turn, c.eye);

        // The same cleared picture and letters.
        Calls expected(both.calls.begin(), std::ranges::find(both.calls, "PenWidth 1"));
        const LinearProjection projection = turn.Projection(400, 200, shift, c.degrees);
        const std::string pen = std::string("PenColor ") + c.colour;
        expected.insert(expected.end(), {"PenWidth 1", pen});
        for (ModelPoint end : {ModelPoint{100, 0, 0}, ModelPoint{0, 100, 0}, ModelPoint{0, 0, 100}}) {
            const ScreenPoint p = projection.Project(0, end);
            expected.insert(expected.end(), {Move(p.x, p.y), Line(240, 180)});
        }
        const ScreenPoint start = projection.Project(0, {40, 10, 0});
        const ScreenPoint end = projection.Project(0, {0, 10, 30});
        const ScreenPoint from = projection.Project(0, {5, 0, 20});
        const ScreenPoint to = projection.Project(0, {5, 60, 20});
        expected.insert(expected.end(),
                        {pen, Move(start.x, start.y), Line(end.x, end.y), Move(from.x, from.y), Line(to.x, to.y)});
        expected.insert(expected.end(), {pen, "PenWidth 3", Move(start.x, start.y), Line(end.x, end.y), "PenWidth 1"});
        EXPECT_EQ(eye.calls, expected);
    }
    // The eyes see different pictures.
    EXPECT_NE(turn.Projection(400, 200, shift, 2).Project(0, {40, 10, 0}),
              turn.Projection(400, 200, shift, -2).Project(0, {40, 10, 0}));
}

} // namespace
