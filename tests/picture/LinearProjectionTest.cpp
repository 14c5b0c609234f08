// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LinearProjection.h"
#include "AxonometricFormula.h"
#include "OrthogonalProjection.h"
#include "RecordingSurface.h"
#include "ScreenPointPrinter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// Every point of a cube around the origin a little larger than the
// debugger's range, on a few levels, and the corners of the 32-bit range.
// Points with X == Y lie where the isometric sums come out at whole numbers,
// so there the order of the products decides the pixel.
std::vector<ModelPoint> Points()
{
    std::vector<ModelPoint> points;
    for (std::int32_t z : {-37, 0, 1, 50, 100, 1234})
        for (std::int32_t y = -120; y <= 120; ++y)
            for (std::int32_t x = -120; x <= 120; ++x)
                points.push_back({x, y, z});
    for (std::int32_t x : {kMin, -1, 0, kMax})
        for (std::int32_t y : {kMin, 0, 1, kMax})
            for (std::int32_t z : {kMin, 0, kMax})
                points.push_back({x, y, z});
    return points;
}

const std::vector<ModelPoint>& AllPoints()
{
    static const std::vector<ModelPoint> points = Points();
    return points;
}

// The first point where the two differ, if any.
void ExpectSamePoints(const std::function<ScreenPoint(ModelPoint)>& actual,
                      const std::function<ScreenPoint(ModelPoint)>& expected)
{
    for (const ModelPoint& p : AllPoints()) {
        const ScreenPoint a = actual(p);
        const ScreenPoint e = expected(p);
        if (a != e) {
            ADD_FAILURE() << "at (" << p.X << ", " << p.Y << ", " << p.Z << "): " << a << " instead of " << e;
            return;
        }
    }
}

LinearProjection Unturned(const LinearMap& map, std::int32_t originX, std::int32_t originY, ScreenPoint shift = {})
{
    return LinearProjection("Space", map, Rotation(), 1.0, originX, originY, shift);
}

struct Origin {
    std::int32_t x;
    std::int32_t y;
};

const Origin kOrigins[] = {{400, 200}, {0, 0}, {10, 20}, {-7, 1000}};

TEST(LinearProjection, AxonometricSettingsGiveTheMainWindowsPointsExactly)
{
    for (const AxonometricParams& params : {kIsometricParams, kDimetricParams})
        for (const Origin& o : kOrigins) {
            SCOPED_TRACE(params.ky == kIsometricParams.ky ? "isometric" : "dimetric");
            SCOPED_TRACE(std::to_string(o.x) + ", " + std::to_string(o.y));
            const LinearProjection projection = Unturned(AxonometricMap(params), o.x, o.y);
            ExpectSamePoints([&](ModelPoint p) { return projection.Project(0, p); },
                             [&](ModelPoint p) { return AxonometricFormula(params, o.x, o.y, p); });
        }
}

TEST(LinearProjection, OrthogonalMapsGiveTheThreeViews)
{
    const struct {
        const char* name;
        const LinearMap& map;
        OrthogonalProjection::View view;
    } cases[] = {{"front", kFrontMap, OrthogonalProjection::Front},
                 {"plan", kPlanMap, OrthogonalProjection::Plan},
                 {"side", kSideMap, OrthogonalProjection::Side}};
    for (const auto& c : cases)
        for (const Origin& o : kOrigins) {
            SCOPED_TRACE(c.name);
            const LinearProjection projection = Unturned(c.map, o.x, o.y);
            const OrthogonalProjection drawing(o.x, o.y);
            ExpectSamePoints([&](ModelPoint p) { return projection.Project(0, p); },
                             [&](ModelPoint p) { return drawing.Project(c.view, p); });
        }
}

// The picture moved whole: truncated where the main window truncates, then
// moved, so a point left of the origin's column stays where it was relative
// to the others.
TEST(LinearProjection, AShiftMovesTheTruncatedPointsByWholePixels)
{
    const ScreenPoint shift{-400, -200};
    for (const AxonometricParams& params : {kIsometricParams, kDimetricParams}) {
        const LinearProjection shifted = Unturned(AxonometricMap(params), 400, 200, shift);
        ExpectSamePoints([&](ModelPoint p) { return shifted.Project(0, p); },
                         [&](ModelPoint p) {
                             const ScreenPoint q = AxonometricFormula(params, 400, 200, p);
                             return ScreenPoint{q.x + shift.x, q.y + shift.y};
                         });
    }
}

TEST(LinearProjection, ZoomEnlargesAboutTheOrigin)
{
    const LinearProjection doubled("Space", kFrontMap, Rotation(), 2.0, 400, 200, {-160, -20});
    EXPECT_EQ(doubled.Project(0, {0, 0, 0}), (ScreenPoint{240, 180}));
    EXPECT_EQ(doubled.Project(0, {40, 10, 30}), (ScreenPoint{160, 120}));
    const LinearProjection fifth("Space", kFrontMap, Rotation(), 0.2, 400, 200);
    EXPECT_EQ(fifth.Project(0, {-50, 0, 100}), (ScreenPoint{410, 180}));
}

TEST(LinearProjection, TurnsTheModelBeforeTheMap)
{
    // A quarter turn about Z takes X to Y and Y to -X: the front view then
    // shows Y to the right, as the side view does, and X end on.
    const LinearProjection turned("Space", kFrontMap, Rotation::About({0, 0, 1}, 90), 1.0, 400, 200);
    EXPECT_EQ(turned.Project(0, {0, 30, 7}), (ScreenPoint{430, 193}));
    EXPECT_EQ(turned.Project(0, {30, 0, 7}), (ScreenPoint{400, 193}));
}

TEST(LinearProjection, DrawsTheAxesAsTheAxonometricPictureLeavingOutOneSeenEndOn)
{
    RecordingSurface isometric;
    Unturned(AxonometricMap(kIsometricParams), 400, 200).DrawAxes(isometric);
    RecordingSurface expected;
    for (const ModelPoint end : {ModelPoint{100, 0, 0}, ModelPoint{0, 100, 0}, ModelPoint{0, 0, 100}}) {
        const ScreenPoint from = AxonometricFormula(kIsometricParams, 400, 200, end);
        expected.MoveTo(from.x, from.y);
        expected.LineTo(400, 200);
    }
    EXPECT_EQ(isometric.calls, expected.calls);

    RecordingSurface front;
    Unturned(kFrontMap, 400, 200).DrawAxes(front);
    EXPECT_EQ(front.calls,
              (std::vector<std::string>{"MoveTo 300,200", "LineTo 400,200", "MoveTo 400,100", "LineTo 400,200"}));
}

} // namespace
