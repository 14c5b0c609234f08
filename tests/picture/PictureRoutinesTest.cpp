// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureRoutines.h"
#include "AxonometricFormula.h"
#include "RecordingSurface.h"
#include "WireframeModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// The pen colours exactly as RecordingSurface writes them down: blue for title and axes, red for
// the model's lines, green for the selected line.
const std::string kBlue = "PenColor 0,0,255";
const std::string kRed = "PenColor 255,0,0";
const std::string kGreen = "PenColor 0,128,0";

// Takes 64-bit values because projected coordinates can leave the 32-bit range.
std::string Move(std::int64_t x, std::int64_t y)
{
    return "MoveTo " + std::to_string(x) + "," + std::to_string(y);
}

std::string Line(std::int64_t x, std::int64_t y)
{
    return "LineTo " + std::to_string(x) + "," + std::to_string(y);
}

// The two lists must be different objects, since inserting a vector's own range into itself is
// undefined.
void Append(Calls& calls, const Calls& more)
{
    calls.insert(calls.end(), more.begin(), more.end());
}

// Lines whose coordinates differ from line to line, so each recorded call
// shows which line and which view it came from.
WireframeModel DistinctLines()
{
    WireframeModel model;
    model.SetLine(0, {40, 10, 0, 0, 10, 0});
    for (int i = 1; i < WireframeModel::kCapacity; ++i)
        model.SetLine(i, {i, 2 * i, 3 * i, -i, 100 + i, 50 - i});
    return model;
}

// Takes the model by value, so the caller's own model keeps its view and can be reused for the
// next one.
WireframeModel WithView(WireframeModel model, int viewKind)
{
    model.viewKind = viewKind;
    return model;
}

// What a view should record for an empty model: its title and axes in call order, and how often
// each line is drawn, once per view of the projection.
struct AllZeroCase {
    int viewKind;
    Calls titleAndAxes;
    int drawsPerLine;
};

} // namespace

TEST(ClearPicture, FillsTheWholeSurfaceWithTheButtonFace)
{
    RecordingSurface window(640, 480, {240, 240, 240});
    ClearPicture(window);
    EXPECT_EQ(window.calls, (Calls{"BrushColor 240,240,240", "FillRect 0,0,640,480"}));

    // A second surface of another size and colour shows that both are asked of the surface and not
    // fixed in ClearPicture.
    RecordingSurface other(1023, 33, {1, 2, 3});
    ClearPicture(other);
    EXPECT_EQ(other.calls, (Calls{"BrushColor 1,2,3", "FillRect 0,0,1023,33"}));
}

TEST(DrawModel, AllZeroModelGivesTitleAxesAndLinesCollapsedOntoTheOrigin)
{
    // The orthogonal axes are a cross 200 pixels wide and high. In the other views each axis runs
    // from its end at 100 units to the origin, as with Move(328, 240) for the isometric X axis.
    const AllZeroCase cases[] = {
        {0, {"TextOut 400,90 Orto", Move(300, 200), Line(500, 200), Move(400, 100), Line(400, 300)}, 3},
        {1,
         {"TextOut 400,90 Axonometry", Move(328, 240), Line(400, 200), Move(471, 240), Line(400, 200), Move(400, 118),
          Line(400, 200)},
         1},
        {2,
         {"TextOut 400,90 Dimetry", Move(303, 200), Line(400, 200), Move(433, 233), Line(400, 200), Move(400, 103),
          Line(400, 200)},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("viewKind " + std::to_string(c.viewKind));
        Calls expected{kBlue, "PenWidth 1"};
        Append(expected, c.titleAndAxes);
        expected.push_back(kRed);
        // A zero line starts and ends on the origin but is still drawn. With 50 lines that makes
        // 150 pairs of calls in the orthogonal view and 50 in the others.
        for (int i = 0; i < 50 * c.drawsPerLine; ++i)
            Append(expected, {Move(400, 200), Line(400, 200)});

        RecordingSurface surface;
        DrawModel(surface, WithView(WireframeModel{}, c.viewKind), kLineColor);
        EXPECT_EQ(surface.calls, expected);
    }
}

TEST(DrawModel, OrthogonalDrawsAllLinesInPlanThenAllInFrontThenAllInSide)
{
    const WireframeModel model = DistinctLines();
    using View = std::function<std::pair<std::int64_t, std::int64_t>(int x, int y, int z)>;
    // The three views are written out by hand so that the expectation does not lean on the
    // projection under test. Each ignores one coordinate: plan drops z, front drops y, side drops
    // x.
    const View views[] = {
        [](int x, int y, int) {
            return std::pair<std::int64_t, std::int64_t>{400 - x, 200 + y};
        },
        [](int x, int, int z) {
            return std::pair<std::int64_t, std::int64_t>{400 - x, 200 - z};
        },
        [](int, int y, int z) {
            return std::pair<std::int64_t, std::int64_t>{400 + y, 200 - z};
        },
    };
    Calls expected{kBlue,          "PenWidth 1",   "TextOut 400,90 Orto", Move(300, 200),
                   Line(500, 200), Move(400, 100), Line(400, 300),        kRed};
    // The view is the outer loop. Drawing each line in all three views before the next would give
    // the same calls in another order and fail here.
    for (const View& view : views) {
        for (int i = 0; i < 50; ++i) {
            const ModelLine l = model.Line(i);
            const auto [x0, y0] = view(l.Xn, l.Yn, l.Zn);
            const auto [x1, y1] = view(l.Xk, l.Yk, l.Zk);
            Append(expected, {Move(x0, y0), Line(x1, y1)});
        }
    }
    RecordingSurface surface;
    DrawModel(surface, model, kLineColor);
    EXPECT_EQ(surface.calls, expected);
}

TEST(DrawModel, AxonometricDrawsEachLineOnceInLineOrder)
{
    for (const auto& [viewKind, params] : {std::pair{1, kIsometricParams}, std::pair{2, kDimetricParams}}) {
        SCOPED_TRACE("viewKind " + std::to_string(viewKind));
        const WireframeModel model = WithView(DistinctLines(), viewKind);
        RecordingSurface surface;
        DrawModel(surface, model, kLineColor);

        // Ten calls come first: colour, width, title, six for three axes, and the red pen. The
        // size check has to stop the test, because the indexing below would otherwise run past a
        // shorter list.
        ASSERT_EQ(surface.calls.size(), 10u + 100u);
        EXPECT_EQ(surface.calls[9], kRed);
        for (int i = 0; i < 50; ++i) {
            const ModelLine l = model.Line(i);
            const ScreenPoint start = AxonometricFormula(params, 400, 200, {l.Xn, l.Yn, l.Zn});
            const ScreenPoint end = AxonometricFormula(params, 400, 200, {l.Xk, l.Yk, l.Zk});
            EXPECT_EQ(surface.calls[10 + 2 * i], Move(start.x, start.y)) << "line " << i;
            EXPECT_EQ(surface.calls[11 + 2 * i], Line(end.x, end.y)) << "line " << i;
        }
    }
}

TEST(DrawModel, WalksLinesUpToLineCountOnly)
{
    WireframeModel model = DistinctLines();
    model.lineCount = 2;
    RecordingSurface surface;
    DrawModel(surface, model, kLineColor);
    // Two axes, then two lines in each of the three views.
    EXPECT_EQ(surface.calls.size(), 8u + 3 * 2 * 2);
    EXPECT_EQ(surface.calls.back(), Line(400 + 101, 200 - 49));
}

TEST(DrawSelectedLine, DrawsTheGivenLineThreePixelsWideInEveryView)
{
    WireframeModel model = DistinctLines();
    // Seen from the side this line runs along the depth, so both ends fall on (410, 200). The pair
    // of calls is expected all the same.
    model.SetLine(7, {40, 10, 0, 0, 10, 0});
    model.currentLine = 7;

    RecordingSurface orthogonal;
    DrawSelectedLine(orthogonal, model, model.currentLine, kSelectedLineColor);
    EXPECT_EQ(orthogonal.calls, (Calls{kGreen, "PenWidth 3", Move(360, 210), Line(400, 210), Move(360, 200),
                                       Line(400, 200), Move(410, 200), Line(410, 200)}));

    // The line now joins the ends of the X and Y axes, so its pixels are the axis ends known from
    // the axes of each view.
    model.SetLine(7, {100, 0, 0, 0, 100, 0});
    RecordingSurface isometric;
    DrawSelectedLine(isometric, WithView(model, 1), 7, kSelectedLineColor);
    EXPECT_EQ(isometric.calls, (Calls{kGreen, "PenWidth 3", Move(328, 240), Line(471, 240)}));

    RecordingSurface dimetric;
    DrawSelectedLine(dimetric, WithView(model, 2), 7, kSelectedLineColor);
    EXPECT_EQ(dimetric.calls, (Calls{kGreen, "PenWidth 3", Move(303, 200), Line(433, 233)}));
}

TEST(PictureRoutines, ViewKindOutsideTheThreeKindsDrawsNothing)
{
    // The values just below and just above the valid range 0 to 2. Not even a pen call may be
    // recorded for them.
    for (int viewKind : {-1, 3}) {
        SCOPED_TRACE("viewKind " + std::to_string(viewKind));
        const WireframeModel model = WithView(DistinctLines(), viewKind);
        RecordingSurface surface;
        DrawModel(surface, model, kLineColor);
        DrawSelectedLine(surface, model, 0, kSelectedLineColor);
        EXPECT_EQ(surface.calls, Calls{});

        // Clearing does not depend on the model, so it works whatever the view kind. The surface
        // had recorded nothing before, so its list holds just these two calls.
        ClearPicture(surface);
        EXPECT_EQ(surface.calls, (Calls{"BrushColor 240,240,240", "FillRect 0,0,640,480"}));
    }
}
