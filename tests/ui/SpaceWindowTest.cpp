// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowTest.h"

#include "DrawingAreaLook.h"
#include "PlaceBeside.h"
#include "SpacePicture.h"
#include "SpaceView.h"
#include "SpaceWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QWheelEvent>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb Rgb(Color c)
{
    return qRgb(c.r, c.g, c.b);
}

std::string Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// Drags with the left button in steps; each step has turned the picture
// before the next mouse event comes.
void Drag(SpaceView* view, QPoint from, int steps, QPoint step)
{
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int i = 1; i <= steps; ++i) {
        const QImage before = view->image();
        QTest::mouseMove(view, from + i * step);
        EXPECT_NE(view->image(), before) << "step " << i;
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, from + steps * step);
}

// The demonstration pyramid in the main window, the debugger open, and the
// space window opened from the menu.
class SpaceWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(user.ShowWindow());
        ASSERT_TRUE(QFile::copy(QStringLiteral(WIREFRAME_DEMO_FILE), Path(u"demo1.txt"_s)));
        user.Click(Control::kDemoButton);
        ASSERT_EQ(form->model().Line(5), (ModelLine{20, 40, 0, 20, 20, 40}));
    }

    // The test screen is too small for the window beside the main window,
    // and it opens smaller; the pixels below are for its usual size.
    void Open(bool usualSize = true)
    {
        user.Choose(Control::kModelInSpace);
        window = user.Find<SpaceWindow>(Control::kSpaceWindow);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        view = window->findChild<SpaceView*>(Control::kSpacePicture);
        ASSERT_NE(view, nullptr);
        if (usualSize)
            window->resize(SpaceWindow::kStartSize);
    }

    void Press(const char* button) const
    {
        QTest::mouseClick(window->findChild<QAbstractButton*>(button), Qt::LeftButton);
    }

    const QImage& Picture() const { return view->image(); }
    QRgb At(int x, int y) const { return Picture().pixel(x, y); }
    QPoint Centre() const { return {Picture().width() / 2, Picture().height() / 2}; }
    // Where the picture draws the model's origin, as it truncates the place.
    QPoint Origin() const
    {
        const ModelTurn::Offset place = view->turn().OriginPlace();
        return Centre() + QPoint(int(std::floor(place.x)), int(std::floor(place.y)));
    }
    int Count(QRgb colour) const
    {
        int count = 0;
        for (int y = 0; y < Picture().height(); ++y)
            for (int x = 0; x < Picture().width(); ++x)
                count += At(x, y) == colour;
        return count;
    }
    // The box round the model's lines as drawn, the selected one included.
    QRect Lines() const
    {
        QRect box;
        for (int y = 0; y < Picture().height(); ++y)
            for (int x = 0; x < Picture().width(); ++x)
                if (At(x, y) == Rgb(kLineColor) || At(x, y) == Rgb(kSelectedLineColor))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    void Wheel(int angle, QPointF at) const
    {
        QWheelEvent wheel(at, view->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }
    void Wheel(int angle) const { Wheel(angle, Centre()); }

    SpaceWindow* window = nullptr;
    SpaceView* view = nullptr;
};

TEST_F(SpaceWindowTest, OpensOneResizableWindowOfItsOwnThatComesBack)
{
    EXPECT_EQ(form->findChild<SpaceWindow*>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Open(false));
    EXPECT_EQ(window->windowTitle(), u"Модель в пространстве"_s);
    EXPECT_FALSE(window->isModal());
    // A normal window, not one the window manager keeps above the main
    // window; the main window owns it still.
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Window);
    EXPECT_EQ(window->parentWidget(), form.get());
    EXPECT_FALSE(window->testAttribute(Qt::WA_QuitOnClose));
    // Where the screen has no room beside the main window it may open
    // smaller than usual, never smaller than it can be made.
    EXPECT_LE(window->width(), SpaceWindow::kStartSize.width());
    EXPECT_LE(window->height(), SpaceWindow::kStartSize.height());
    EXPECT_GE(window->width(), window->minimumWidth());
    EXPECT_GE(window->height(), window->minimumHeight());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry()));
    EXPECT_TRUE(view->hasFocus());

    window->resize(640, 500);
    QTest::qWait(10);
    EXPECT_EQ(Picture().size(), view->size());

    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    user.Choose(Control::kModelInSpace);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form->findChildren<SpaceWindow*>().size(), 1);

    // The main window takes it along.
    const QPointer<SpaceWindow> alive(window);
    form.reset();
    EXPECT_TRUE(alive.isNull());
}

// Narrow enough to stand in the 369 pixels right of the main window on a
// 1366 x 768 screen: "Вписать" and "Стерео" go below the directions.
TEST_F(SpaceWindowTest, ButtonsTakeASecondRowWhereTheWindowIsNarrow)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_LE(window->minimumWidth(), 360);
    const auto* isometric = window->findChild<QAbstractButton*>(Control::kIsometricDirection);
    const auto* left = window->findChild<QAbstractButton*>(Control::kLeftDirection);
    const auto* fit = window->findChild<QAbstractButton*>(Control::kFitButton);
    const auto* stereo = window->findChild<QAbstractButton*>(Control::kStereoBox);
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->text(), u"Вписать"_s);
    const auto place = [this](const QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };

    for (int width : {SpaceWindow::kStartSize.width(), window->minimumWidth()}) {
        SCOPED_TRACE(width);
        window->resize(width, 400);
        QTest::qWait(10);
        const bool oneRow = width == SpaceWindow::kStartSize.width();
        EXPECT_EQ(place(fit).top() == place(isometric).top(), oneRow);
        if (oneRow) {
            EXPECT_GT(place(fit).left(), place(left).right());
        } else {
            EXPECT_GT(place(fit).top(), place(isometric).bottom());
        }
        for (const QWidget* button : {isometric, left, fit, stereo})
            EXPECT_TRUE(window->rect().contains(place(button))) << qPrintable(button->objectName());
        EXPECT_FALSE(place(fit).intersects(place(stereo)));
    }
}

// Moved and resized by the student, closed and opened again, it comes back
// as they left it; Escape closes it as the close box does.
TEST_F(SpaceWindowTest, ReopensWhereItWasLeftAtItsSize)
{
    ASSERT_NO_FATAL_FAILURE(Open(false));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect left(screen.left() + 30, screen.top() + 40, 350, 300);
    window->setGeometry(left);
    QTest::qWait(10);
    QTest::keyClick(view, Qt::Key_Escape);
    ASSERT_FALSE(window->isVisible());

    user.Choose(Control::kModelInSpace);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->geometry(), left) << Text(window->geometry());
}

struct PlaceCase {
    const char* label;
    QRect available;
    QRect owner;
    QRect keepInSight;
    QRect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out)
{
    *out << c.label;
}

class PlaceBesideTest : public ::testing::TestWithParam<PlaceCase> {};

// Frames as openbox draws them: the main window 634 x 478 with its drawing
// 632 x 416 from 38 pixels below the frame's top; the space window's frame
// 482 x 425 at its usual size, 327 x 265 at its smallest.
TEST_P(PlaceBesideTest, KeepsTheMainWindowsDrawingInSight)
{
    const PlaceCase& c = GetParam();
    const QRect place = PlaceBeside(c.available, c.owner, c.keepInSight, {482, 425}, {327, 265});
    EXPECT_EQ(place, c.expected) << Text(place);
    EXPECT_TRUE(c.available.contains(place)) << Text(place);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlaceBesideTest,
    ::testing::Values(
        // Room on the right at the usual size, level with the main window.
        PlaceCase{
            "RightOfTheMainWindow", {0, 0, 1366, 768}, {10, 100, 634, 478}, {11, 138, 632, 416}, {644, 100, 482, 425}},
        PlaceCase{
            "LeftOfTheMainWindow", {0, 0, 1366, 768}, {700, 100, 634, 478}, {701, 138, 632, 416}, {218, 100, 482, 425}},
        // Held on the screen where the main window is low.
        PlaceCase{"RightAndUpToFitTheScreen",
                  {0, 0, 1366, 768},
                  {10, 500, 634, 268},
                  {11, 538, 632, 200},
                  {644, 343, 482, 425}},
        // The main window centred as it starts: as wide as the room right of
        // it, so that it covers nothing.
        PlaceCase{
            "CentredOn1366x768", {0, 0, 1366, 768}, {363, 144, 634, 478}, {364, 182, 632, 416}, {997, 144, 369, 425}},
        PlaceCase{
            "CentredOn1280x1024", {0, 0, 1280, 1024}, {319, 271, 634, 478}, {320, 309, 632, 416}, {953, 271, 327, 425}},
        // Too narrow beside it, but room above the main window.
        PlaceCase{
            "AboveAWideMainWindow", {0, 0, 1366, 768}, {0, 300, 1366, 300}, {1, 338, 1364, 240}, {884, 0, 482, 300}},
        // Above the drawing, over as little of the main window's title, menu
        // and toolbar as it can, rather than over the drawing.
        PlaceCase{"OverTheMenuRatherThanTheDrawing",
                  {0, 0, 1366, 768},
                  {0, 100, 1366, 600},
                  {1, 400, 1364, 280},
                  {1039, 0, 327, 265}},
        // A maximised main window: the smallest window where it covers the
        // least of the drawing, at the top, beside the menu and the toolbar.
        PlaceCase{
            "MaximisedMainWindow", {0, 24, 1280, 1000}, {0, 24, 1280, 1000}, {1, 62, 1278, 938}, {953, 24, 327, 265}}),
    [](const auto& param) { return std::string(param.param.label); });

struct AxonometricCase {
    const char* button;
    const char* viewItem;
};

void PrintTo(const AxonometricCase& c, std::ostream* out)
{
    *out << c.button;
}

class AxonometricButtonTest : public SpaceWindowTest, public ::testing::WithParamInterface<AxonometricCase> {};

// At zoom 1 the lines are the main window's, pixel for pixel, moved so that
// the origin is in the centre, whatever the student did before.
TEST_P(AxonometricButtonTest, DrawsTheMainWindowsLinesAboutTheCentre)
{
    user.Choose(GetParam().viewItem);
    user.Click(Control::kShowLineButton);
    ASSERT_NO_FATAL_FAILURE(Open());
    Press(Control::kFrontDirection);
    Drag(view, {100, 100}, 2, {10, 5});
    Press(Control::kFitButton);
    Wheel(240, {70, 300});
    QTest::mousePress(view, Qt::RightButton, {}, {50, 50});
    QTest::mouseMove(view, {90, 77});
    QTest::mouseRelease(view, Qt::RightButton, {}, {90, 77});
    Press(GetParam().button);

    const QImage& main = user.Picture();
    const QPoint shift = Centre() - QPoint(form->model().originX, form->model().originY);
    int red = 0;
    int green = 0;
    int blue = 0;
    for (int y = 0; y < Picture().height(); ++y)
        for (int x = 0; x < Picture().width(); ++x) {
            const QRgb here = At(x, y);
            const QRgb there = main.pixel(x - shift.x(), y - shift.y());
            for (QRgb colour : {Rgb(kLineColor), Rgb(kSelectedLineColor)})
                ASSERT_EQ(here == colour, there == colour) << x << ", " << y;
            // The axes; the letters are blue as well.
            if (there == Rgb(kAxisColor)) {
                ASSERT_EQ(here, there) << x << ", " << y;
            }
            red += here == Rgb(kLineColor);
            green += here == Rgb(kSelectedLineColor);
            blue += there == Rgb(kAxisColor);
        }
    EXPECT_GT(red, 60);
    EXPECT_GT(green, 30);
    EXPECT_GT(blue, 200);
}

INSTANTIATE_TEST_SUITE_P(Directions, AxonometricButtonTest,
                         ::testing::Values(AxonometricCase{Control::kIsometricDirection, Control::kIsometricView},
                                           AxonometricCase{Control::kDimetricDirection, Control::kDimetricView}),
                         [](const auto& param) { return std::string(param.param.button); });

struct TurnWay {
    const char* label;
    std::function<void(SpaceView*)> turn;
};

void PrintTo(const TurnWay& way, std::ostream* out)
{
    *out << way.label;
}

class QuarterTurnTest : public SpaceWindowTest, public ::testing::WithParamInterface<TurnWay> {};

// The turn's sign: to the right about the vertical axis brings the model's
// left side round to the front. The model turns in its place, as it does
// to a direction's button.
TEST_P(QuarterTurnTest, FromTheFrontGivesTheViewFromTheLeft)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Press(Control::kLeftDirection);
    const QImage fromTheLeft = Picture();
    Press(Control::kFrontDirection);
    ASSERT_NE(Picture(), fromTheLeft);

    GetParam().turn(view);

    EXPECT_EQ(view->turn().TurnDegrees(), 90);
    EXPECT_EQ(view->turn().TiltDegrees(), 0);
    EXPECT_TRUE(Picture() == fromTheLeft);
}

INSTANTIATE_TEST_SUITE_P(Ways, QuarterTurnTest,
                         ::testing::Values(TurnWay{"ArrowKeys",
                                                   [](SpaceView* v) {
                                                       for (int i = 0; i < 18; ++i)
                                                           QTest::keyClick(v, Qt::Key_Right);
                                                   }},
                                           TurnWay{"DragToTheRight",
                                                   [](SpaceView* v) {
                                                       Drag(v, {100, 150}, 6, {30, 0});
                                                   }}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(SpaceWindowTest, DraggingDownTiltsTheFrontIntoThePlan)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Press(Control::kTopDirection);
    const QImage plan = Picture();
    Press(Control::kFrontDirection);
    Drag(view, {200, 50}, 9, {0, 20});
    EXPECT_EQ(view->turn().TiltDegrees(), 90);
    EXPECT_TRUE(Picture() == plan);
}

// Turning, a direction's button and zooming with + and - leave the centre
// of the model's box where it is: the model stays in the window.
TEST_F(SpaceWindowTest, TurnsAndZoomsAboutTheModelsCentre)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // The pyramid's box, 40 x 30 x 40 units, seen from the front.
    Press(Control::kFrontDirection);
    const QRect front = Lines();
    ASSERT_NEAR(front.width(), 40, 2);
    ASSERT_NEAR(front.height(), 40, 2);

    // Turned and tilted about its centre, it comes back to the front in the
    // same place.
    QTest::keyClick(view, Qt::Key_Left);
    Drag(view, {200, 100}, 3, {10, 10});
    EXPECT_NE(Lines(), front);
    Press(Control::kFrontDirection);
    EXPECT_EQ(Lines(), front) << Text(Lines());

    // Seen straight from a side, the box of the lines as drawn is the box's
    // picture, and its centre is the centre's.
    const struct {
        const char* label;
        std::function<void()> change;
    } changes[] = {
        {"zoomed in",
         [this] {
             for (int i = 0; i < 6; ++i)
                 QTest::keyClick(view, Qt::Key_Plus);
         }},
        {"zoomed out", [this] { QTest::keyClick(view, Qt::Key_Minus); }},
        {"to the left", [this] { Press(Control::kLeftDirection); }},
        {"to the plan", [this] { Press(Control::kTopDirection); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.label);
        c.change();
        EXPECT_LE((Lines().center() - front.center()).manhattanLength(), 2) << Text(Lines());
    }
    // Five steps in: the plan's 40 x 30 units 3.05 times as large.
    EXPECT_NEAR(Lines().width(), 40 * std::pow(1.25, 5), 3);
    EXPECT_NEAR(Lines().height(), 30 * std::pow(1.25, 5), 3);
}

TEST_F(SpaceWindowTest, TheWheelZoomsAboutThePointUnderTheMouse)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Press(Control::kFrontDirection);
    // The pyramid's apex (20, 20, 40) is the top of its picture, where its
    // lines end without the last pixel.
    const QRect start = Lines();
    const QPoint apex = Origin() + QPoint(-20, -40);
    ASSERT_EQ(start.top(), apex.y() + 1);

    Wheel(120, apex);
    EXPECT_EQ(view->turn().ZoomFactor(), 1.25);
    EXPECT_LE(std::abs(Lines().top() - start.top()), 1);
    // Everything else grew away from the apex.
    EXPECT_NEAR(Lines().bottom() - start.bottom(), 10, 1);
    EXPECT_NEAR(Lines().width(), 41 * 1.25, 2);

    // The Z axis runs up from the origin 100 units, zoomed 125 pixels.
    const QPoint origin = Origin();
    EXPECT_EQ(At(origin.x(), origin.y() - 125), Rgb(kAxisColor));
    EXPECT_NE(At(origin.x(), origin.y() - 126), Rgb(kAxisColor));
    // Half a notch twice is one step.
    Wheel(-60, apex);
    EXPECT_EQ(view->turn().ZoomFactor(), 1.25);
    Wheel(-60, apex);
    EXPECT_EQ(view->turn().ZoomFactor(), 1);
    EXPECT_LE((Lines().topLeft() - start.topLeft()).manhattanLength(), 1) << Text(Lines());
    EXPECT_EQ(Lines().size(), start.size());
}

class PanTest : public SpaceWindowTest, public ::testing::WithParamInterface<Qt::MouseButton> {};

TEST_P(PanTest, TheRightOrMiddleButtonMovesThePicture)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Press(Control::kDimetricDirection);
    const QRect start = Lines();
    const QImage before = Picture();
    QTest::mousePress(view, GetParam(), {}, {100, 100});
    QTest::mouseMove(view, {110, 90});
    QTest::mouseMove(view, {130, 120});
    QTest::mouseRelease(view, GetParam(), {}, {130, 120});
    EXPECT_EQ(Lines(), start.translated(30, 20)) << Text(Lines());
    EXPECT_EQ(view->turn().TurnDegrees(), 0);
    EXPECT_EQ(view->turn().TiltDegrees(), 0);
    // Moved by whole pixels, the picture is the same but for its place.
    for (int y = 0; y + 20 < Picture().height(); ++y)
        for (int x = 0; x + 30 < Picture().width(); ++x)
            if (before.pixel(x, y) == Rgb(kLineColor)) {
                ASSERT_EQ(At(x + 30, y + 20), Rgb(kLineColor)) << x << ", " << y;
            }
}

INSTANTIATE_TEST_SUITE_P(Buttons, PanTest, ::testing::Values(Qt::RightButton, Qt::MiddleButton),
                         [](const auto& param) { return param.param == Qt::RightButton ? "Right" : "Middle"; });

struct FitWay {
    const char* label;
    std::function<void(SpaceWindow*, SpaceView*)> fit;
};

void PrintTo(const FitWay& way, std::ostream* out)
{
    *out << way.label;
}

class FitTest : public SpaceWindowTest, public ::testing::WithParamInterface<FitWay> {
protected:
    // The lines fill the picture but for 16 pixels on each side, in its
    // centre; the selected line, 3 pixels wide, reaches a pixel further.
    void ExpectFilled() const
    {
        SCOPED_TRACE(Text(Lines()));
        const QRect lines = Lines();
        const QRect inside = QRect(QPoint(0, 0), Picture().size()).adjusted(16, 16, -16, -16);
        EXPECT_TRUE(inside.adjusted(-2, -2, 2, 2).contains(lines));
        EXPECT_TRUE(std::abs(lines.width() - inside.width()) <= 3 || std::abs(lines.height() - inside.height()) <= 3);
        EXPECT_LE((lines.center() - inside.center()).manhattanLength(), 3);
    }
};

TEST_P(FitTest, TheModelFillsTheWindowAsItIsTurnedAndFollowsItsSize)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    QTest::keyClick(view, Qt::Key_Left);
    Drag(view, {200, 100}, 2, {0, 10});
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(view, Qt::Key_Minus);
    const double turned = view->turn().TurnDegrees();
    const double tilted = view->turn().TiltDegrees();

    GetParam().fit(window, view);
    ExpectFilled();
    EXPECT_EQ(view->turn().TurnDegrees(), turned);
    EXPECT_EQ(view->turn().TiltDegrees(), tilted);
    EXPECT_GT(view->turn().ZoomFactor(), 3);

    // A larger window, a larger model.
    window->resize(700, 600);
    QTest::qWait(10);
    ExpectFilled();
    // Zoomed since, it keeps its zoom.
    QTest::keyClick(view, Qt::Key_Minus);
    const double zoom = view->turn().ZoomFactor();
    window->resize(500, 450);
    QTest::qWait(10);
    EXPECT_EQ(view->turn().ZoomFactor(), zoom);
}

INSTANTIATE_TEST_SUITE_P(Ways, FitTest,
                         ::testing::Values(FitWay{"FitButton",
                                                  [](SpaceWindow* w, SpaceView*) {
                                                      QTest::mouseClick(
                                                          w->findChild<QAbstractButton*>(Control::kFitButton),
                                                          Qt::LeftButton);
                                                  }},
                                           FitWay{"DoubleClick",
                                                  [](SpaceWindow*, SpaceView* v) {
                                                      QTest::mouseDClick(v, Qt::LeftButton, {}, {100, 100});
                                                  }}),
                         [](const auto& param) { return std::string(param.param.label); });

// An erased model is all points at the origin: fitted, it is the main
// window's picture about the centre.
TEST_F(SpaceWindowTest, AnErasedModelFitsAtZoomOneAboutItsOrigin)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Press(Control::kIsometricDirection);
    const QImage axes = [this] {
        user.Click(Control::kEraseAllButton);
        return Picture();
    }();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view, Qt::Key_Plus);
    Press(Control::kFitButton);
    EXPECT_EQ(view->turn().ZoomFactor(), 1);
    EXPECT_TRUE(Picture() == axes);
}

TEST_F(SpaceWindowTest, FollowsTheDebuggerAndTheSelector)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Press(Control::kFrontDirection);
    // Line 5, (20,40,0)-(20,20,40), runs up at x = origin - 20; line 0,
    // (40,10,0)-(0,10,0), lies on the X axis.
    const QPoint o = Origin();
    EXPECT_EQ(At(o.x() - 20, o.y() - 20), Rgb(kLineColor));

    user.SelectLine(5);
    EXPECT_EQ(At(o.x() - 20, o.y() - 20), Rgb(kSelectedLineColor));
    // Three pixels wide.
    EXPECT_EQ(At(o.x() - 21, o.y() - 20), Rgb(kSelectedLineColor));
    EXPECT_EQ(At(o.x() - 19, o.y() - 20), Rgb(kSelectedLineColor));
    EXPECT_NE(At(o.x() - 22, o.y() - 20), Rgb(kSelectedLineColor));
    EXPECT_NE(At(o.x() - 18, o.y() - 20), Rgb(kSelectedLineColor));

    // Xn of line 5 typed in the box: the line now slants from x = origin -
    // 60, and the rest of the picture stays where it was.
    WindowUser::Retype(user.Box(1), u"60"_s);
    ASSERT_EQ(form->model().Line(5).Xn, 60);
    EXPECT_EQ(Origin(), o);
    EXPECT_NE(At(o.x() - 20, o.y() - 20), Rgb(kSelectedLineColor));
    EXPECT_EQ(At(o.x() - 40, o.y() - 20), Rgb(kSelectedLineColor));
    EXPECT_EQ(At(o.x() - 60, o.y() - 1), Rgb(kSelectedLineColor));
    EXPECT_TRUE(dialogs.messages.empty());

    // Erasing leaves the axes alone: every line is a point.
    user.Click(Control::kEraseAllButton);
    EXPECT_EQ(Count(Rgb(kLineColor)), 0);
    EXPECT_EQ(Count(Rgb(kSelectedLineColor)), 0);
    EXPECT_GT(Count(Rgb(kAxisColor)), 150);
}

// Each eye's picture as the window draws it on its own.
QImage EyePicture(QSize size, const WireframeModel& model, const ModelTurn& turn, SpaceEye eye)
{
    QImage image(size, QImage::Format_RGB32);
    QImageSurface surface(image, DrawingAreaLook::Font(), Qt::black, Qt::lightGray);
    DrawSpacePicture(surface, model, turn, eye);
    return image;
}

TEST_F(SpaceWindowTest, StereoAddsUpTheLeftEyeInRedAndTheRightEyeInCyanAndStillTurns)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const QImage mono = Picture();
    auto* stereo = window->findChild<QCheckBox*>(Control::kStereoBox);
    ASSERT_NE(stereo, nullptr);
    QTest::mouseClick(stereo, Qt::LeftButton);
    ASSERT_TRUE(stereo->isChecked());
    Drag(view, {100, 100}, 2, {10, 5});

    // Each glass lets its eye's whole picture through, where the two cross
    // as well.
    const QImage left = EyePicture(Picture().size(), form->model(), view->turn(), SpaceEye::Left);
    const QImage right = EyePicture(Picture().size(), form->model(), view->turn(), SpaceEye::Right);
    int leftLines = 0;
    int rightLines = 0;
    for (int y = 0; y < Picture().height(); ++y)
        for (int x = 0; x < Picture().width(); ++x) {
            const QRgb here = At(x, y);
            if (left.pixel(x, y) == Rgb(kLeftEyeColor)) {
                ASSERT_EQ(qRed(here), 255) << x << ", " << y;
                ++leftLines;
            }
            if (right.pixel(x, y) == Rgb(kRightEyeColor)) {
                ASSERT_EQ(qRgb(0, qGreen(here), qBlue(here)), Rgb(kRightEyeColor)) << x << ", " << y;
                ++rightLines;
            }
        }
    EXPECT_GT(leftLines, 150);
    EXPECT_GT(rightLines, 150);
    EXPECT_GT(Count(Rgb(kLeftEyeColor)), 50);
    EXPECT_GT(Count(Rgb(kRightEyeColor)), 50);
    EXPECT_GT(Count(qRgb(255, 255, 255)), 0);
    EXPECT_EQ(Count(Rgb(kAxisColor)), 0);
    EXPECT_EQ(Count(Rgb(kSelectedLineColor)), 0);
    EXPECT_EQ(At(2, 2), qRgb(0, 0, 0));

    Press(Control::kIsometricDirection);
    QTest::mouseClick(stereo, Qt::LeftButton);
    EXPECT_TRUE(Picture() == mono);
}

TEST_F(SpaceWindowTest, ClosingItChangesNothingElse)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    QTest::keyClick(view, Qt::Key_Right);
    const QImage turned = Picture();
    const QImage main = user.Picture();
    const QString editor = user.Editor()->toPlainText();
    const WireframeModel model = form->model();

    window->close();

    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(user.Picture() == main);
    EXPECT_EQ(user.Editor()->toPlainText(), editor);
    EXPECT_EQ(form->model().Lines(50), model.Lines(50));
    EXPECT_EQ(form->model().currentLine, model.currentLine);
    EXPECT_TRUE(form->isVisible());
    // Asked for again, it shows the model as it was turned.
    user.Choose(Control::kModelInSpace);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Picture().size(), turned.size());
    EXPECT_TRUE(Picture() == turned);
}

} // namespace
