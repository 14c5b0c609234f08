// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTest.h"

#include "DrawingAreaLook.h"
#include "SpacePicture.h"
#include "SpaceView.h"
#include "SpaceWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWheelEvent>

#include <functional>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb Rgb(Color c)
{
    return qRgb(c.r, c.g, c.b);
}

// Drags with the left button in steps; each step has turned the picture
// before the next mouse event comes.
void Drag(SpaceView* view, QPoint from, int steps, QPoint step)
{
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    for (int i = 1; i <= steps; ++i) {
        const QImage before = view->Image();
        QTest::mouseMove(view, from + i * step);
        EXPECT_NE(view->Image(), before) << "step " << i;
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
        const QString shipped = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(u"../../data/demo1.txt"_s);
        ASSERT_TRUE(QFile::copy(shipped, Path(u"demo1.txt"_s)));
        user.Click("SpeedButton7");
        ASSERT_EQ(form->model().Line(5), (ModelLine{20, 40, 0, 20, 20, 40}));
    }

    void Open()
    {
        user.Choose("SpaceView");
        window = user.Find<SpaceWindow>("SpaceWindow");
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        view = window->findChild<SpaceView*>("SpacePicture");
        ASSERT_NE(view, nullptr);
    }

    void Press(const char* button) const
    {
        QTest::mouseClick(window->findChild<QAbstractButton*>(button), Qt::LeftButton);
    }

    const QImage& Picture() const { return view->Image(); }
    QRgb At(int x, int y) const { return Picture().pixel(x, y); }
    QPoint Centre() const { return {Picture().width() / 2, Picture().height() / 2}; }
    int Count(QRgb colour) const
    {
        int count = 0;
        for (int y = 0; y < Picture().height(); ++y)
            for (int x = 0; x < Picture().width(); ++x)
                count += At(x, y) == colour;
        return count;
    }

    void Wheel(int angle) const
    {
        const QPointF at = Centre();
        QWheelEvent wheel(at, view->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }

    SpaceWindow* window = nullptr;
    SpaceView* view = nullptr;
};

TEST_F(SpaceWindowTest, OpensOneResizableWindowOfTheMainWindowThatComesBack)
{
    EXPECT_EQ(form->findChild<SpaceWindow*>(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(window->windowTitle(), u"Модель в пространстве"_s);
    EXPECT_EQ(window->size(), QSize(480, 400));
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->parentWidget(), form.get());
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_LT(window->minimumWidth(), 480);
    EXPECT_GT(window->maximumWidth(), 480);
    EXPECT_TRUE(view->hasFocus());

    window->resize(640, 500);
    QTest::qWait(10);
    EXPECT_EQ(Picture().size(), view->size());

    window->showMinimized();
    ASSERT_TRUE(window->isMinimized());
    user.Choose("SpaceView");
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form->findChildren<SpaceWindow*>().size(), 1);
}

// Beside the main window where the screen has room, so that a change in the
// debugger and the turned model are seen at once.
TEST(SpaceWindowPlaceTest, ComesBesideItsOwnerWhereThereIsRoomElseInTheCentre)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    SpaceWindow window(&owner);
    const struct {
        const char* label;
        QRect owner;
        std::function<bool(const QRect& placed, const QRect& owner)> expected;
    } cases[] = {
        {"right", QRect(screen.left(), screen.top() + 10, 200, 150),
         [](const QRect& placed, const QRect& by) { return placed.left() > by.right() && placed.top() == by.top(); }},
        {"left", QRect(screen.right() - 200, screen.top() + 10, 200, 150),
         [](const QRect& placed, const QRect& by) { return placed.right() < by.left() && placed.top() == by.top(); }},
        {"centre", QRect(screen.left(), screen.top(), screen.width(), 150),
         [screen](const QRect& placed, const QRect&) {
             return (placed.center() - screen.center()).manhattanLength() <= 40;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        window.hide();
        owner.setGeometry(c.owner);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        window.ShowInFront();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(c.expected(window.frameGeometry(), owner.frameGeometry()));
        EXPECT_TRUE(screen.contains(window.frameGeometry()));
    }
}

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
// the origin is in the centre.
TEST_P(AxonometricButtonTest, DrawsTheMainWindowsLinesAboutTheCentre)
{
    user.Choose(GetParam().viewItem);
    user.Click("BitBtn1");
    ASSERT_NO_FATAL_FAILURE(Open());
    Press("Front");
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
                         ::testing::Values(AxonometricCase{"Isometric", "N16"}, AxonometricCase{"Dimetric", "N17"}),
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
// left side round to the front.
TEST_P(QuarterTurnTest, FromTheFrontGivesTheViewFromTheLeft)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Press("Left");
    const QImage fromTheLeft = Picture();
    Press("Front");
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
    Press("Top");
    const QImage plan = Picture();
    Press("Front");
    Drag(view, {200, 50}, 9, {0, 20});
    EXPECT_EQ(view->turn().TiltDegrees(), 90);
    EXPECT_TRUE(Picture() == plan);
}

TEST_F(SpaceWindowTest, FollowsTheDebuggerAndTheSelector)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Press("Front");
    // Line 5, (20,40,0)-(20,20,40), runs up at x = centre - 20; line 0,
    // (40,10,0)-(0,10,0), lies on the X axis.
    const QPoint c = Centre();
    EXPECT_EQ(At(c.x() - 20, c.y() - 20), Rgb(kLineColor));

    user.SelectLine(5);
    EXPECT_EQ(At(c.x() - 20, c.y() - 20), Rgb(kSelectedLineColor));
    // Three pixels wide.
    EXPECT_EQ(At(c.x() - 21, c.y() - 20), Rgb(kSelectedLineColor));
    EXPECT_EQ(At(c.x() - 19, c.y() - 20), Rgb(kSelectedLineColor));
    EXPECT_NE(At(c.x() - 22, c.y() - 20), Rgb(kSelectedLineColor));
    EXPECT_NE(At(c.x() - 18, c.y() - 20), Rgb(kSelectedLineColor));

    // Xn of line 5 typed in the box: the line now slants from x = centre - 60.
    WindowUser::Retype(user.Box(1), u"60"_s);
    ASSERT_EQ(form->model().Line(5).Xn, 60);
    EXPECT_NE(At(c.x() - 20, c.y() - 20), Rgb(kSelectedLineColor));
    EXPECT_EQ(At(c.x() - 40, c.y() - 20), Rgb(kSelectedLineColor));
    EXPECT_EQ(At(c.x() - 60, c.y() - 1), Rgb(kSelectedLineColor));
    EXPECT_TRUE(dialogs.messages.empty());

    // Erasing leaves the axes alone: every line is a point.
    user.Click("BitBtn5");
    EXPECT_EQ(Count(Rgb(kLineColor)), 0);
    EXPECT_EQ(Count(Rgb(kSelectedLineColor)), 0);
    EXPECT_GT(Count(Rgb(kAxisColor)), 150);
}

TEST_F(SpaceWindowTest, ZoomsAboutTheCentreAndADoubleClickReturnsToTheStart)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    Press("Front");
    const QImage start = Picture();
    const QPoint c = Centre();
    // The Z axis runs up the centre column to 100 units.
    EXPECT_EQ(At(c.x(), c.y() - 100), Rgb(kAxisColor));
    EXPECT_NE(At(c.x(), c.y() - 101), Rgb(kAxisColor));

    Wheel(120);
    EXPECT_EQ(view->turn().ZoomFactor(), 1.25);
    EXPECT_EQ(At(c.x(), c.y() - 125), Rgb(kAxisColor));
    EXPECT_NE(At(c.x(), c.y() - 126), Rgb(kAxisColor));
    // Half a notch twice is one step.
    Wheel(-60);
    EXPECT_EQ(view->turn().ZoomFactor(), 1.25);
    Wheel(-60);
    EXPECT_EQ(view->turn().ZoomFactor(), 1);
    QTest::keyClick(view, Qt::Key_Plus);
    QTest::keyClick(view, Qt::Key_Plus);
    QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_EQ(view->turn().ZoomFactor(), 1.25);
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Up);
    ASSERT_NE(Picture(), start);

    QTest::mouseDClick(view, Qt::LeftButton, {}, c);
    EXPECT_EQ(view->turn().ZoomFactor(), 1);
    EXPECT_EQ(view->turn().TurnDegrees(), 0);
    EXPECT_EQ(view->turn().TiltDegrees(), 0);
    EXPECT_TRUE(Picture() == start);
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
    auto* stereo = window->findChild<QCheckBox*>("Stereo");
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

    QTest::mouseDClick(view, Qt::LeftButton, {}, {100, 100});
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
    user.Choose("SpaceView");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(Picture() == turned);
}

} // namespace
