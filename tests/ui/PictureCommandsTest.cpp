// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "MainWindow.h"
#include "ScriptedDialogs.h"
#include "WindowTest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// Drives the main window the way a user would and checks the resulting picture pixel by pixel,
// along with the model, the view list, the menu marks and the labels. The shared fixture opens the
// window and enters two known lines, and its helpers read user.Picture() for the title, the axes
// and the line colours. Tests with several ways to reach one result take the action as a parameter
// and then make the same checks. A command has to run before the helpers are used, because they
// read whatever was drawn last.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 128, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// Line 2 is a point in the front view; line 5 changes X and Z, so it runs
// across in the plan, slants in the front and runs up in the side view.
const ModelLine kLine2{80, 50, 10, 80, 90, 10};
// The values are X, Y, Z of the start and then of the end. With the origin at (400, 200) the plan
// puts a point at (400 - X, 200 + Y), the front view at (400 - X, 200 - Z) and the side view at
// (400 + Y, 200 - Z). This line therefore runs from (340, 220) to (380, 220) in the plan, from
// (340, 170) to (380, 130) in the front view and from (420, 170) to (420, 130) in the side view.
const ModelLine kLine5{60, 20, 30, 20, 20, 70};

// The position of a caption is its viewKind and its index in the view list, so the order matters.
const QStringList kViewCaptions = {"Ортогональные проекции", "Изометрические проекции", "Диметрические проекции"};

// What tells one view from the others. The rows of kViewLooks follow the numbering of viewKind,
// which lets a test index them with the expected kind.
struct ViewLook {
    const char* title;
    // Pixels of the axes that this view draws, and pixels of the other views'
    // axes that it must not.
    std::vector<QPoint> axis;
    // An end point that also lies on an axis of this view cannot be listed here. (400, 118) ends
    // an axis in "Axonometry" but is on the vertical axis of "Orto" too, so it tells nothing
    // there.
    std::vector<QPoint> notAxis;
};

// End points of the axes of each view, origin (400, 200).
const ViewLook kViewLooks[] = {
    {"Orto", {{300, 200}, {499, 200}, {400, 100}, {400, 299}}, {{328, 240}, {471, 240}, {433, 233}}},
    {"Axonometry", {{328, 240}, {471, 240}, {400, 118}}, {{300, 200}, {400, 299}, {433, 233}}},
    {"Dimetry", {{303, 200}, {433, 233}, {400, 103}}, {{300, 200}, {400, 299}, {328, 240}}},
};

class PictureCommandsTest : public WindowTest {
protected:
    // A failed ASSERT leaves only the function it stands in. The wrapper passes the failure on, so
    // SetUp stops at the first step that fails and the test body is not run.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(user.ShowWindow());
        ASSERT_NO_FATAL_FAILURE(user.OpenDebugger());
    }

    // Goes through the window's input and then confirms that the model holds the values, so a
    // later pixel mismatch points to the drawing. Callers wrap it in ASSERT_NO_FATAL_FAILURE, or
    // they would carry on with lines that were not entered.
    void EnterTwoLines()
    {
        user.EnterLine(2, kLine2);
        user.EnterLine(5, kLine5);
        ASSERT_EQ(form->model().Line(2), kLine2);
        ASSERT_EQ(form->model().Line(5), kLine5);
        ASSERT_TRUE(dialogs.messages.empty());
    }

    // The colours made by qRgb have alpha 255, so a match also needs an opaque pixel.
    QRgb At(int x, int y) const { return user.Picture().pixel(x, y); }

    // Counts the pixels that differ from the background colour; 0 means a blank picture.
    int Drawn() const
    {
        const QImage& picture = user.Picture();
        int drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                drawn += picture.pixel(x, y) != user.ButtonFace();
        return drawn;
    }

    // Where the title is written, from the text's own size at (400, 90).
    QRect TitleBox(const char* title) const
    {
        // The metrics come from the drawing area's own font, so the box follows the font in use
        // instead of fixed pixel sizes.
        const QFontMetrics metrics(user.Area()->font());
        return QRect(400, 90, metrics.horizontalAdvance(QLatin1String(title)), metrics.height());
    }

    // The written pixels (neither background nor a drawing colour) around
    // the title's place.
    QRect TitleInk() const
    {
        // Starts as a null rectangle; uniting it with the first written pixel gives just that
        // pixel, and it stays empty when nothing is written. The scanned region is larger than the
        // title's place, so text that is shifted is still found.
        QRect ink;
        for (int y = 70; y < 125; ++y)
            for (int x = 350; x < 640; ++x) {
                const QRgb c = At(x, y);
                // The vertical axis at x = 400 starts near y = 100 and passes through the scanned
                // region, so without the colour tests it would stretch the ink downwards.
                if (c != user.ButtonFace() && c != kBlue && c != kRed && c != kGreen)
                    ink |= QRect(x, y, 1, 1);
            }
        return ink;
    }

    void ExpectView(const ViewLook& look)
    {
        SCOPED_TRACE(look.title);
        const QRect ink = TitleInk();
        const QRect box = TitleBox(look.title);
        // On failure this returns from ExpectView only; the calling test goes on with its
        // remaining checks.
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_TRUE(box.contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                       << ink.height();
        // The ink spans nearly the whole title, so a shorter or longer title shows.
        EXPECT_LE(ink.left(), box.left() + 2);
        // QRect::right() is left + width - 1. For a title 20 pixels wide the box ends at x = 419,
        // so the ink has to start at 402 or earlier and reach at least 416.
        EXPECT_GE(ink.right(), box.right() - 3);
        for (const QPoint& p : look.axis)
            EXPECT_EQ(At(p.x(), p.y()), kBlue) << p.x() << "," << p.y();
        for (const QPoint& p : look.notAxis)
            EXPECT_NE(At(p.x(), p.y()), kBlue) << p.x() << "," << p.y();
    }

    // Green pixels in a run of 11 across the line, centred on (x, y).
    int GreenAcross(int x, int y, bool acrossIsVertical) const
    {
        // Measures thickness: offsets -5 to 5 are sampled at right angles to the line, and a line
        // three pixels thick gives 3. The run must not meet another green line, as that would be
        // counted too.
        int green = 0;
        for (int d = -5; d <= 5; ++d)
            green += (acrossIsVertical ? At(x, y + d) : At(x + d, y)) == kGreen;
        return green;
    }
};

TEST_F(PictureCommandsTest, ShowAllDrawsTitleAxesAndEveryLineInRed)
{
    ASSERT_NO_FATAL_FAILURE(EnterTwoLines());
    user.Click(Control::kShowAllButton);

    ExpectView(kViewLooks[0]);
    // Line 5 in the plan, front and side view; one pixel wide.
    EXPECT_EQ(At(360, 220), kRed);
    EXPECT_EQ(At(360, 221), user.ButtonFace());
    EXPECT_EQ(At(360, 150), kRed);
    EXPECT_EQ(At(361, 150), user.ButtonFace());
    EXPECT_EQ(At(420, 150), kRed);
    EXPECT_EQ(At(421, 150), user.ButtonFace());
    // The end pixel of a line is left out.
    EXPECT_EQ(At(379, 220), kRed);
    // In the plan the line goes from x = 340 towards 380, so 379 is the last pixel drawn.
    EXPECT_EQ(At(380, 220), user.ButtonFace());
    // Line 2 in the plan and side view.
    EXPECT_EQ(At(320, 270), kRed);
    EXPECT_EQ(At(470, 190), kRed);
    EXPECT_TRUE(dialogs.messages.empty());
}

// One way of giving the command. The label becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct ShowLineWay {
    const char* label;
    std::function<void(WindowUser&)> run;
};

// GoogleTest finds this by argument-dependent lookup and prints the label; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const ShowLineWay& way, std::ostream* out)
{
    *out << way.label;
}

// WithParamInterface adds the parameter to a fixture that already has a test base class;
// TestWithParam would bring in a second one.
class ShowSelectedLineTest : public PictureCommandsTest, public ::testing::WithParamInterface<ShowLineWay> {};

TEST_P(ShowSelectedLineTest, DrawsTheSelectedLineGreenAndThreeWideInAllThreeViews)
{
    ASSERT_NO_FATAL_FAILURE(EnterTwoLines());
    user.SelectLine(5);
    GetParam().run(user);

    ExpectView(kViewLooks[0]);
    // Plan: across at y 220, three rows.
    EXPECT_EQ(At(360, 220), kGreen);
    EXPECT_EQ(At(360, 219), kGreen);
    // Rows 219 and 220 are already known to be green, so a count of 3 allows exactly one more.
    EXPECT_EQ(GreenAcross(360, 220, true), 3);
    // Front: the slanting line and the pixel beside its centre.
    EXPECT_EQ(At(360, 150), kGreen);
    // The same pixel is background after the show-all command, where the slanting line is thin.
    EXPECT_EQ(At(361, 150), kGreen);
    // Side: up at x 420, three columns.
    EXPECT_EQ(At(420, 150), kGreen);
    EXPECT_EQ(At(421, 150), kGreen);
    EXPECT_EQ(GreenAcross(420, 150, false), 3);
    // The other lines stay red and thin.
    EXPECT_EQ(At(320, 270), kRed);
    EXPECT_EQ(At(321, 270), user.ButtonFace());
    EXPECT_EQ(At(470, 190), kRed);
    EXPECT_TRUE(dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(ButtonAndMenu, ShowSelectedLineTest,
                         ::testing::Values(ShowLineWay{Control::kShowLineButton,
                                                       [](WindowUser& u) { u.Click(Control::kShowLineButton); }},
                                           ShowLineWay{Control::kShowSelectedLine,
                                                       [](WindowUser& u) { u.Choose(Control::kShowSelectedLine); }}),
                         [](const auto& param) { return std::string(param.param.label); });

TEST_F(PictureCommandsTest, EraseAllLeavesZeroLinesAndOnlyTitleAndAxes)
{
    ASSERT_NO_FATAL_FAILURE(user.OpenEditor());
    // Text in the editor is there to show that erasing the model leaves it alone.
    WindowUser::Type(user.Editor(), "0 1 2 3 4 5 6");
    ASSERT_NO_FATAL_FAILURE(EnterTwoLines());
    user.EnterLine(7, {1, 2, 3, 4, 5, 6});
    user.Click(Control::kShowLineButton);
    ASSERT_EQ(form->model().currentLine, 7);

    user.Click(Control::kEraseAllButton);

    // Goes over the full capacity, not just the three lines that were entered.
    for (int i = 0; i < WireframeModel::kCapacity; ++i)
        EXPECT_EQ(form->model().Line(i), ModelLine{}) << "line " << i;
    EXPECT_EQ(form->model().currentLine, 0);
    EXPECT_EQ(user.SelectorText()->text(), QLatin1String("0"));
    EXPECT_EQ(user.BoxTexts(), (std::array<QString, 6>{"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(user.Editor()->toPlainText(), QLatin1String("0 1 2 3 4 5 6"));

    // Nothing but the title and the cross of the axes; the zero lines add
    // at most a point at the origin.
    const QRect title = TitleBox("Orto");
    const QImage& picture = user.Picture();
    // Collects the offending pixels so that a failure reports their number and the first position,
    // instead of one message per pixel.
    std::vector<QPoint> stray;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            if (c == user.ButtonFace() || title.contains(x, y) || (x == 400 && y == 200))
                continue;
            // The upper bounds are exclusive because the last pixel of an axis is left out: the
            // horizontal one covers x 300 to 499 and the vertical one y 100 to 299.
            const bool onCross = (y == 200 && x >= 300 && x < 500) || (x == 400 && y >= 100 && y < 300);
            if (!onCross || c != kBlue)
                stray.push_back({x, y});
        }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(stray.empty()) << stray.size() << " stray pixels, first at " << stray.front().x() << ","
                               << stray.front().y();
    // The scan above finds surplus pixels but would accept a blank picture; this confirms that the
    // title and the axes are there.
    ExpectView(kViewLooks[0]);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A user action on the view list that should end at item 1. The Down key gets there with one
// press, starting from item 0.
struct ViewChoice {
    const char* label;
    std::function<void(WindowUser&)> choose;
};

void PrintTo(const ViewChoice& choice, std::ostream* out)
{
    *out << choice.label;
}

class ViewListChoiceTest : public PictureCommandsTest, public ::testing::WithParamInterface<ViewChoice> {};

TEST_P(ViewListChoiceTest, ChoosingTheIsometricItemDrawsItAndReportsIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterTwoLines());
    GetParam().choose(user);

    EXPECT_EQ(form->model().viewKind, 1);
    // Choosing through the list rewrites this label with the new number, unlike choosing through
    // the menu.
    EXPECT_EQ(user.Find<QLabel>(Control::kViewKindLabel)->text(), QStringLiteral("Тип изображения: 1"));
    EXPECT_EQ(user.ViewList()->currentIndex(), 1);
    EXPECT_EQ(user.ViewList()->currentText(), kViewCaptions[1]);
    EXPECT_FALSE(user.Find<QAction>(Control::kOrthogonalView)->isChecked());
    EXPECT_TRUE(user.Find<QAction>(Control::kIsometricView)->isChecked());
    EXPECT_FALSE(user.Find<QAction>(Control::kDimetricView)->isChecked());
    ExpectView(kViewLooks[1]);
    EXPECT_TRUE(dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ByTheUser, ViewListChoiceTest,
    ::testing::Values(ViewChoice{"TypingTheCaption",
                                 [](WindowUser& u) { WindowUser::Retype(u.ViewList()->lineEdit(), kViewCaptions[1]); }},
                      ViewChoice{"PickingFromTheOpenList",
                                 [](WindowUser& u) {
                                     QComboBox* list = u.ViewList();
                                     list->showPopup();
                                     QAbstractItemView* items = list->view();
                                     // The popup is a window of its own and has to be on screen
                                     // before it can take a click. A failed ASSERT here leaves
                                     // only the lambda, and the checks after it still run.
                                     ASSERT_TRUE(QTest::qWaitForWindowExposed(items->window()));
                                     const QRect item = items->visualRect(list->model()->index(1, 0));
                                     // visualRect gives viewport coordinates, so the click has to
                                     // be sent to the viewport and not to the view itself.
                                     QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, item.center());
                                 }},
                      ViewChoice{"DownKey", [](WindowUser& u) { QTest::keyClick(u.ViewList(), Qt::Key_Down); }}),
    [](const auto& param) { return std::string(param.param.label); });

class ViewListTextTest : public PictureCommandsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ViewListTextTest, TextNamingNoItemSelectsNoneAndDrawsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterTwoLines());
    user.Click(Control::kShowAllButton);
    // Makes sure there is a picture to lose; otherwise the later count of 0 would prove nothing.
    ASSERT_GT(Drawn(), 0);
    const QString typed = QString::fromUtf8(GetParam());
    QLineEdit* edit = user.ViewList()->lineEdit();

    WindowUser::Retype(edit, typed);

    // -1 stands for no view, in the model as well as in the list's index.
    EXPECT_EQ(form->model().viewKind, -1);
    EXPECT_EQ(user.Find<QLabel>(Control::kViewKindLabel)->text(), QStringLiteral("Тип изображения: -1"));
    EXPECT_EQ(user.ViewList()->currentIndex(), -1);
    EXPECT_EQ(edit->text(), typed);
    for (const char* item : {Control::kOrthogonalView, Control::kIsometricView, Control::kDimetricView})
        EXPECT_FALSE(user.Find<QAction>(item)->isChecked()) << item;
    EXPECT_EQ(Drawn(), 0);

    // Confirming the text adds no item, and no view draws until one is chosen.
    QTest::keyClick(edit, Qt::Key_Return);
    // An editable QComboBox by default inserts unknown text as a new item on Return, so the count
    // has to be checked.
    EXPECT_EQ(user.ViewList()->count(), 3);
    EXPECT_EQ(edit->text(), typed);
    // Both drawing commands are tried with viewKind at -1; they must leave the picture blank and
    // show no message.
    user.Click(Control::kShowAllButton);
    user.Click(Control::kShowLineButton);
    EXPECT_EQ(form->model().viewKind, -1);
    EXPECT_EQ(Drawn(), 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A word, and the start of an item's caption that completion would finish.
INSTANTIATE_TEST_SUITE_P(Typed, ViewListTextTest, ::testing::Values("abc", "Изо"));

// A menu item, the item chosen before it and the view number expected at the end. A null "before"
// means starting from the window's initial view.
struct MenuView {
    const char* item;
    const char* before;
    int kind;
};

void PrintTo(const MenuView& view, std::ostream* out)
{
    *out << view.item;
}

class ViewMenuTest : public PictureCommandsTest, public ::testing::WithParamInterface<MenuView> {};

TEST_P(ViewMenuTest, SelectsTheListItemAndDrawsWithoutTouchingLabel11)
{
    const MenuView& view = GetParam();
    // The orthogonal row needs this step: view 0 is the initial one, so without going to another
    // view first the choice would change nothing.
    if (view.before)
        user.Choose(view.before);

    user.Choose(view.item);

    EXPECT_EQ(form->model().viewKind, view.kind);
    EXPECT_EQ(user.ViewList()->currentIndex(), view.kind);
    EXPECT_EQ(user.ViewList()->currentText(), kViewCaptions[view.kind]);
    // Wrapping both names in QLatin1String compares their text; comparing the bare pointers would
    // compare addresses.
    for (const char* item : {Control::kOrthogonalView, Control::kIsometricView, Control::kDimetricView})
        EXPECT_EQ(user.Find<QAction>(item)->isChecked(), QLatin1String(item) == QLatin1String(view.item)) << item;
    // The text has no colon, unlike the one written after a choice in the list, so it shows that
    // the menu did not write to the label.
    EXPECT_EQ(user.Find<QLabel>(Control::kViewKindLabel)->text(), QStringLiteral("Тип изображения 0"));
    // No lines are entered in this test; the title and the axes are enough to recognise the view.
    ExpectView(kViewLooks[view.kind]);
    EXPECT_TRUE(dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Views, ViewMenuTest,
                         ::testing::Values(MenuView{Control::kIsometricView, nullptr, 1},
                                           MenuView{Control::kDimetricView, nullptr, 2},
                                           MenuView{Control::kOrthogonalView, Control::kDimetricView, 0},
                                           // Chosen again: the group would take the mark away.
                                           MenuView{Control::kIsometricView, Control::kIsometricView, 1}),
                         [](const auto& param) {
                             // Two rows share the isometric item, and GoogleTest requires unique
                             // names, so the earlier choice is added as a suffix.
                             std::string name = param.param.item;
                             if (param.param.before)
                                 name += std::string("_after_") + param.param.before;
                             return name;
                         });

// Something that happens to the window and is undone again, so the picture before and after can be
// compared directly.
struct WindowChange {
    const char* label;
    std::function<void(QWidget&)> apply;
};

void PrintTo(const WindowChange& change, std::ostream* out)
{
    *out << change.label;
}

class WindowChangeTest : public PictureCommandsTest, public ::testing::WithParamInterface<WindowChange> {};

// The picture is kept off screen, so nothing the window goes through loses it.
TEST_P(WindowChangeTest, KeepsThePicture)
{
    ASSERT_NO_FATAL_FAILURE(EnterTwoLines());
    user.Click(Control::kShowLineButton);
    // What the screen shows right of the panels and below the toolbar.
    const QRect shown(190, 40, 450, 280);
    // Grabs the widget and not the stored image, so repainting is tested too. Converting both
    // grabs to one format leaves only the pixels to differ.
    const QImage before = user.Area()->grab(shown).toImage().convertToFormat(QImage::Format_RGB32);

    GetParam().apply(*form);
    // Runs the event loop for a moment so that pending resize and paint events are handled before
    // the second grab.
    QTest::qWait(20);

    const QImage after = user.Area()->grab(shown).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(after == before);
}

INSTANTIATE_TEST_SUITE_P(Changes, WindowChangeTest,
                         ::testing::Values(WindowChange{"MinimisedAndRestored",
                                                        [](QWidget& window) {
                                                            window.showMinimized();
                                                            // The wait lets the minimising take effect; calling
                                                            // showNormal at once could restore a window that
                                                            // never went away.
                                                            QTest::qWait(20);
                                                            window.showNormal();
                                                        }},
                                           WindowChange{"MadeSmallerAndLargerAgain",
                                                        [](QWidget& window) {
                                                            const QSize size = window.size();
                                                            // The requested size is smaller than the compared
                                                            // rectangle, so part of the picture is cut off
                                                            // before the old size returns.
                                                            window.resize(200, 150);
                                                            QTest::qWait(20);
                                                            window.resize(size);
                                                        }}),
                         [](const auto& param) { return std::string(param.param.label); });

// Show-all and erase-all both draw with the view stored in the model. Erasing clears the lines but
// keeps viewKind at 2, so the title and axes stay those of "Dimetry".
TEST_F(PictureCommandsTest, ChosenViewStaysForLaterPictures)
{
    ASSERT_NO_FATAL_FAILURE(EnterTwoLines());
    user.Choose(Control::kDimetricView);
    user.Click(Control::kShowAllButton);
    ExpectView(kViewLooks[2]);
    user.Click(Control::kEraseAllButton);
    ExpectView(kViewLooks[2]);
    EXPECT_EQ(form->model().viewKind, 2);
}

} // namespace
