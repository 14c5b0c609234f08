// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpaceGestures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

WireframeModel Tetrahedron()
{
    WireframeModel model;
    model.lineCount = 3;
    model.SetLine(0, {0, 0, 0, 40, 0, 0});
    model.SetLine(1, {40, 0, 0, 0, 30, 0});
    model.SetLine(2, {0, 30, 0, 0, 0, 50});
    return model;
}

struct RefitCase {
    const char* name;
    std::function<void(SpaceGestures&)> gesture;
    // Whether the model still fills the picture after a new size.
    bool refits;
};

void PrintTo(const RefitCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefitTest : public ::testing::TestWithParam<RefitCase> {};

// Turning keeps the model fitted; moving it, zooming it and the main
// window's directions do not, and a new size then leaves it as it is.
TEST_P(RefitTest, ANewSizeFitsAgainOnlyWhileTheModelWasNotMovedOrZoomed)
{
    SpaceGestures gestures;
    gestures.ShowModel(Tetrahedron());
    gestures.Resize(300, 200);
    gestures.Fit();
    GetParam().gesture(gestures);
    SpaceGestures fitted = gestures;
    fitted.Resize(600, 500);
    fitted.Fit();
    const ModelTurn before = gestures.Turn();

    gestures.Resize(600, 500);

    const ModelTurn& expected = GetParam().refits ? fitted.Turn() : before;
    EXPECT_EQ(gestures.Turn().ZoomFactor(), expected.ZoomFactor());
    EXPECT_EQ(gestures.Turn().CentrePlace(), expected.CentrePlace());
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, RefitTest,
    ::testing::Values(
        RefitCase{"Nothing", [](SpaceGestures&) {}, true},
        RefitCase{"TurnedByDragging", [](SpaceGestures& g) { g.Drag(SpaceGestures::Button::Left, 30, -12); }, true},
        RefitCase{"TurnedByKeys", [](SpaceGestures& g) { g.Press(SpaceGestures::Key::Down); }, true},
        RefitCase{"TurnedToTheFront", [](SpaceGestures& g) { g.Choose(SpaceGestures::Direction::Front); }, true},
        RefitCase{"WheelShortOfAStep", [](SpaceGestures& g) { g.Wheel(60, 10, 10); }, true},
        RefitCase{"MovedWithTheRightButton", [](SpaceGestures& g) { g.Drag(SpaceGestures::Button::Right, 5, 0); },
                  false},
        RefitCase{"MovedWithTheMiddleButton", [](SpaceGestures& g) { g.Drag(SpaceGestures::Button::Middle, 0, 3); },
                  false},
        RefitCase{"ZoomedByTheWheel", [](SpaceGestures& g) { g.Wheel(120, 10, 10); }, false},
        RefitCase{"ZoomedByPlus", [](SpaceGestures& g) { g.Press(SpaceGestures::Key::Plus); }, false},
        RefitCase{"ZoomedByMinus", [](SpaceGestures& g) { g.Press(SpaceGestures::Key::Minus); }, false},
        RefitCase{"TheMainWindowsDimetry", [](SpaceGestures& g) { g.Choose(SpaceGestures::Direction::Dimetric); },
                  false}),
    [](const auto& test) { return std::string(test.param.name); });

struct WheelCase {
    std::vector<int> angles;
    int steps;
};

// A touchpad's bits of a notch add up to steps; what is left over waits for
// the next turn, either way.
TEST(SpaceGesturesTest, TheWheelZoomsAStepForEachNotchItAddsUpTo)
{
    const WheelCase cases[] = {
        {{120}, 1},   {{60}, 0},        {{60, 60}, 1},        {{40, 40, 40, 40}, 1}, {{360}, 3},
        {{-120}, -1}, {{-60, -60}, -1}, {{100, 100, -80}, 1}, {{60, -60, 60}, 0},    {{119, 1, 119}, 1},
    };
    for (const WheelCase& c : cases) {
        SpaceGestures gestures;
        gestures.ShowModel(Tetrahedron());
        gestures.Resize(300, 200);
        int changes = 0;
        for (const int angle : c.angles)
            changes += gestures.Wheel(angle, 150, 100) ? 1 : 0;
        EXPECT_DOUBLE_EQ(gestures.Turn().ZoomFactor(), std::pow(ModelTurn::kZoomStep, c.steps))
            << ::testing::PrintToString(c.angles);
        EXPECT_EQ(changes > 0, c.steps != 0) << ::testing::PrintToString(c.angles);
    }
}

// The wheel keeps the model's point under the pointer where it is drawn:
// places from the corner of the picture, as the pointer gives them.
TEST(SpaceGesturesTest, TheWheelZoomsAboutThePointerInThePicture)
{
    SpaceGestures gestures;
    gestures.ShowModel(Tetrahedron());
    gestures.Resize(301, 200);
    ModelTurn expected = gestures.Turn();
    expected.ZoomAbout(2, {40 - 150, 170 - 100});

    gestures.Wheel(240, 40, 170);

    EXPECT_EQ(gestures.Turn().CentrePlace(), expected.CentrePlace());
    EXPECT_EQ(gestures.Turn().ZoomFactor(), expected.ZoomFactor());
}

} // namespace
