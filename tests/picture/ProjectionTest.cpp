// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Projection.h"
#include "AxonometricFormula.h"
#include "OrthogonalProjection.h"
#include "ScreenPointPrinter.h"
#include "WireframeModel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace {

// The ends of the range of a model coordinate. Projecting them gives results outside 32 bits,
// which is why screen coordinates have to be wider.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The parameters are held by reference on purpose: Projected tells the two sets apart by address,
// so a copy in the table would be taken for dimetric.
struct AxonometricCase {
    const char* kind;
    const AxonometricParams& params;
    ModelPoint point;
    ScreenPoint expected;
};

// Expected values are the formula evaluated independently in double
// precision and truncated toward zero.
const AxonometricCase kAxonometricCases[] = {
    {"isometric X axis end", kIsometricParams, {100, 0, 0}, {328, 240}}, // 328.985..., 240.998...
    {"isometric Y axis end", kIsometricParams, {0, 100, 0}, {471, 240}}, // 471.014..., 240.998...
    {"isometric Z axis end", kIsometricParams, {0, 0, 100}, {400, 118}},
    {"isometric origin", kIsometricParams, {0, 0, 0}, {400, 200}},
    {"isometric off to the left", kIsometricParams, {1000, 0, 0}, {-310, 609}},  // -310.147...
    {"isometric above and left", kIsometricParams, {0, -1000, 0}, {-310, -209}}, // -209.989...
    {"isometric mixed", kIsometricParams, {3, -7, 11}, {392, 189}},
    {"isometric extreme", kIsometricParams, {kMax, kMin, kMax}, {-3050058436, -1760936390}},
    {"isometric extreme reversed", kIsometricParams, {kMin, kMax, kMin}, {3050059236, 1760936790}},
    {"isometric all maximal", kIsometricParams, {kMax, kMax, kMax}, {400, -46899}},
    {"dimetric X axis end", kDimetricParams, {100, 0, 0}, {303, 200}},
    {"dimetric Y axis end", kDimetricParams, {0, 100, 0}, {433, 233}}, // 433.234..., 233.233...
    {"dimetric Z axis end", kDimetricParams, {0, 0, 100}, {400, 103}},
    {"dimetric above and left", kDimetricParams, {0, -1000, 0}, {67, -132}}, // 67.652..., -132.332...
    {"dimetric mixed", kDimetricParams, {3, -7, 11}, {394, 187}},
    {"dimetric extreme", kDimetricParams, {kMax, kMin, kMax}, {-2796770386, -2796737523}},
    {"dimetric all minimal", kDimetricParams, {kMin, kMin, kMin}, {1369347889, 1369380752}},
};

} // namespace

// The main window's isometric and dimetric pictures, by the model's view.
ScreenPoint Projected(const AxonometricParams& params, std::int32_t originX, std::int32_t originY, ModelPoint point)
{
    WireframeModel model;
    // The comparison is by address, not by value. Anything but the kIsometricParams object itself
    // selects view 2.
    model.viewKind = &params == &kIsometricParams ? 1 : 2;
    model.originX = originX;
    model.originY = originY;
    // The result is used without a null check, which holds because the view set above is either 1
    // or 2.
    return MakeProjection(model)->Project(0, point);
}

TEST(AxonometricProjection, TruncatesTheDoubleResultTowardZero)
{
    for (const auto& c : kAxonometricCases) {
        SCOPED_TRACE(c.kind);
        // The origin is added before truncating: (100, 0, 0) gives 400 - 71.01 = 328.985 and so
        // 328, where truncating the offset first would give 329. Below zero the cut goes upwards,
        // so -310.147 becomes -310 and not -311.
        EXPECT_EQ(Projected(c.params, 400, 200, c.point), c.expected);
        // The reference formula has to meet the same table, as other tests take their expected
        // pixels from it.
        EXPECT_EQ(AxonometricFormula(c.params, 400, 200, c.point), c.expected);
    }
}

TEST(AxonometricProjection, StartsFromTheGivenOrigin)
{
    // The same offsets from another origin: 10 - 71.01 = -61.01 becomes -61, and 20 + 40.998 =
    // 60.998 becomes 60.
    EXPECT_EQ(Projected(kIsometricParams, 10, 20, {100, 0, 0}), (ScreenPoint{-61, 60}));
    EXPECT_EQ(Projected(kDimetricParams, 0, 0, {0, 0, 0}), (ScreenPoint{0, 0}));
}

TEST(MakeProjection, FollowsTheModelsViewKind)
{
    WireframeModel model;
    const ModelPoint xAxisEnd{100, 0, 0};

    model.viewKind = 0;
    auto orthogonal = MakeProjection(model);
    // Stops the test on a null result, which the following lines would dereference.
    ASSERT_TRUE(orthogonal);
    EXPECT_EQ(orthogonal->Title(), "Orto");
    // Three views share the one picture, so callers have to go through view numbers 0 to 2. The
    // axonometric kinds below have view 0 only.
    EXPECT_EQ(orthogonal->ViewCount(), 3);

    model.viewKind = 1;
    auto isometric = MakeProjection(model);
    ASSERT_TRUE(isometric);
    EXPECT_EQ(isometric->Title(), "Axonometry");
    EXPECT_EQ(isometric->ViewCount(), 1);
    EXPECT_EQ(isometric->Project(0, xAxisEnd), (ScreenPoint{328, 240}));

    model.viewKind = 2;
    auto dimetric = MakeProjection(model);
    ASSERT_TRUE(dimetric);
    EXPECT_EQ(dimetric->Title(), "Dimetry");
    EXPECT_EQ(dimetric->ViewCount(), 1);
    EXPECT_EQ(dimetric->Project(0, xAxisEnd), (ScreenPoint{303, 200}));

    // The direct neighbours of the valid kinds and the ends of the integer range all have to give
    // null, so a caller must check the result before using it.
    for (int outside : {-1, 3, kMin, kMax}) {
        model.viewKind = outside;
        EXPECT_FALSE(MakeProjection(model)) << "viewKind " << outside;
    }
}

TEST(OrthogonalProjection, PutsPlanFrontAndSideAroundTheOrigin)
{
    const OrthogonalProjection projection(400, 200);
    const ModelPoint start{40, 10, 0};
    const ModelPoint end{0, 10, 0};
    // Plan draws (400 - x, 200 + y), so (40, 10, 0) lands on (360, 210). Front draws (400 - x, 200
    // - z) and side (400 + y, 200 - z).
    EXPECT_EQ(projection.Project(OrthogonalProjection::Plan, start), (ScreenPoint{360, 210}));
    EXPECT_EQ(projection.Project(OrthogonalProjection::Plan, end), (ScreenPoint{400, 210}));
    EXPECT_EQ(projection.Project(OrthogonalProjection::Front, start), (ScreenPoint{360, 200}));
    EXPECT_EQ(projection.Project(OrthogonalProjection::Front, end), (ScreenPoint{400, 200}));
    // Start and end differ in x alone, which the side view does not show, so both give the same
    // pixel.
    EXPECT_EQ(projection.Project(OrthogonalProjection::Side, start), (ScreenPoint{410, 200}));
    EXPECT_EQ(projection.Project(OrthogonalProjection::Side, end), (ScreenPoint{410, 200}));

    // A point straight up the Z axis stays on the origin in plan and rises 30 pixels to 170 in the
    // other two views.
    const ModelPoint z{0, 0, 30};
    EXPECT_EQ(projection.Project(OrthogonalProjection::Plan, z), (ScreenPoint{400, 200}));
    EXPECT_EQ(projection.Project(OrthogonalProjection::Front, z), (ScreenPoint{400, 170}));
    EXPECT_EQ(projection.Project(OrthogonalProjection::Side, z), (ScreenPoint{400, 170}));
}

TEST(OrthogonalProjection, ExtremeCoordinatesLeaveThe32BitRangeExactly)
{
    const OrthogonalProjection projection(400, 200);
    const ModelPoint minimal{kMin, kMin, kMin};
    const ModelPoint maximal{kMax, kMax, kMax};
    // 400 - (-2147483648) is 2147484048, one of several results here beyond 32 bits. The
    // coordinate must be widened before it is added or subtracted, as the smallest value cannot
    // even be negated in 32 bits.
    EXPECT_EQ(projection.Project(OrthogonalProjection::Plan, minimal), (ScreenPoint{2147484048, -2147483448}));
    EXPECT_EQ(projection.Project(OrthogonalProjection::Front, minimal), (ScreenPoint{2147484048, 2147483848}));
    EXPECT_EQ(projection.Project(OrthogonalProjection::Side, minimal), (ScreenPoint{-2147483248, 2147483848}));
    // At the upper end plan's 200 + 2147483647 overflows downwards on the screen, while 400 -
    // 2147483647 = -2147483247 would still fit. Side overflows across instead, with 2147484047.
    EXPECT_EQ(projection.Project(OrthogonalProjection::Plan, maximal), (ScreenPoint{-2147483247, 2147483847}));
    EXPECT_EQ(projection.Project(OrthogonalProjection::Front, maximal), (ScreenPoint{-2147483247, -2147483447}));
    EXPECT_EQ(projection.Project(OrthogonalProjection::Side, maximal), (ScreenPoint{2147484047, -2147483447}));
}
