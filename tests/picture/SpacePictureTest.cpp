// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpacePicture.h"
#include "ModelTurn.h"
#include "RecordingSurface.h"
#include "WireframeModel.h"

#include <gtest/gtest.h>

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

        Calls expected(both.calls.begin(), both.calls.begin() + 5);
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
