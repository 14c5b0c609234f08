// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"
#include "ControlNames.h"
#include "ReportError.h"
#include "ScriptedDialogs.h"
#include "WindowTest.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Compares the freshly built main window with tables of what it should hold: menus, shortcuts,
// toolbar, status bar, panels and hidden controls. Controls are found by object name, and most
// tests only read their properties, while some press keys or open panels first. The debugger, the
// editor and the demo text do not exist until first used, so a test has to open them before
// looking them up. Two plain tests at the end of their groups work without the fixture, one for
// fonts and one for error messages.
class MainWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        // Each step is wrapped so that a fatal failure in it ends the set-up here. ShowWindow
        // needs the form that the base class has prepared.
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(user.ShowWindow());
    }
};

// Reads the visible text of a control whatever its class, by trying each class in turn, since
// QWidget has no text of its own. A null widget matches no class and gives the fallback.
QString TextOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return spin->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return memo->toPlainText();
    // A readable mark makes the comparison fail with a clear message when a control is of a class
    // not handled above.
    return QStringLiteral("<no text>");
}

TEST_F(MainWindowTest, CaptionAndBorder)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Лаб.раб.№1 Каркасная трехмерная модель. Версия 2.10"));
    // The user may minimise the window but not maximise it, as the controls are placed at fixed
    // coordinates.
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// Items are object names, not captions, and their order counts.
struct MenuCase {
    const char* name;
    QString title;
    QStringList items;
};

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrder)
{
    const MenuCase menus[] = {
        {Control::kFileMenu,
         "Файл",
         {Control::kNew, Control::kOpen, Control::kSave, Control::kSaveAs, Control::kSavePicture, Control::kPrint,
          Control::kFileSeparator, Control::kExit}},
        {Control::kShowMenu,
         "Показать",
         {Control::kShowAllLines, Control::kShowSelectedLine, Control::kCompareWithReference, Control::kModelInSpace}},
        {Control::kEditMenu, "Редактировать", {Control::kDebuggerItem, Control::kEditorItem}},
        {Control::kViewsMenu, "Виды", {Control::kOrthogonalView, Control::kIsometricView, Control::kDimetricView}},
        {Control::kOptionsMenu, "Опции", {Control::kRussian, Control::kEnglish}},
        {Control::kInfoMenu, "Сведения", {Control::kGuide, Control::kAbout, Control::kAboutAuthor}},
    };
    auto* bar = user.Find<QMenuBar>(Control::kMenuBar);
    ASSERT_NE(bar, nullptr);
    // The bar found by name must be the one the window really uses, otherwise the checks below
    // would read a bar that is not shown.
    ASSERT_EQ(form->menuBar(), bar);
    QStringList barMenus;
    // A plain action on the bar has no menu. It gets a text that matches no name, so the
    // comparison fails and the test does not crash on a null pointer.
    for (const QAction* action : bar->actions())
        barMenus << (action->menu() ? action->menu()->objectName() : QStringLiteral("<not a menu>"));
    // The whole list is compared, so an extra menu fails as well as one out of order. The loop
    // below only looks at menus it knows by name.
    EXPECT_EQ(barMenus, QStringList({Control::kFileMenu, Control::kShowMenu, Control::kEditMenu, Control::kViewsMenu,
                                     Control::kOptionsMenu, Control::kInfoMenu}));

    for (const MenuCase& c : menus) {
        SCOPED_TRACE(c.name);
        auto* menu = user.Find<QMenu>(c.name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), c.title);
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->objectName();
        // The separator is listed by name like the others, so its place between printing and the
        // exit item is checked too.
        EXPECT_EQ(items, c.items);
    }
    // The list above compares names only. This makes sure that the named entry is a dividing line
    // and not a command.
    EXPECT_TRUE(user.Find<QAction>(Control::kFileSeparator)->isSeparator());
}

TEST_F(MainWindowTest, MenuItemCaptionsAndShortcuts)
{
    // An empty shortcut is an expectation too: the item must have none.
    struct Item {
        const char* name;
        QString caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {Control::kNew, "Новый", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {Control::kOpen, "Открыть", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {Control::kSave, "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {Control::kSaveAs, "Сохранить как...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {Control::kSavePicture, "Сохранить рисунок...", {}},
        {Control::kPrint, "Печать...", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {Control::kExit, "Выход", QKeySequence(Qt::ALT | Qt::Key_X)},
        {Control::kShowAllLines, "Все линии", {}},
        {Control::kShowSelectedLine, "Выбранную линию", {}},
        {Control::kCompareWithReference, "Сравнить с эталоном...", {}},
        {Control::kModelInSpace, "Модель в пространстве", {}},
        {Control::kDebuggerItem, "Отладчик выбранной линии", {}},
        {Control::kEditorItem, "Bce линии", {}},
        {Control::kOrthogonalView, "Ортогональные проекции", {}},
        {Control::kIsometricView, "Изометрические проекции", {}},
        {Control::kDimetricView, "Диметрические проекции", {}},
        {Control::kRussian, "Русский вариант", {}},
        {Control::kEnglish, "English", {}},
        {Control::kGuide, "Руководство", QKeySequence(Qt::Key_F1)},
        {Control::kAbout, "О программе", {}},
        {Control::kAboutAuthor, "Об авторе", {}},
    };
    // Qt delivers a shortcut only to the active window, so without this the key presses below
    // would trigger nothing.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        auto* action = user.Find<QAction>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.caption);
        // The English item is the one that must be disabled. The names are compared as strings, as
        // comparing the char pointers would compare addresses.
        EXPECT_EQ(action->isEnabled(), QLatin1String(item.name) != QLatin1String(Control::kEnglish));
        // The first one is the one the menu shows.
        EXPECT_EQ(action->shortcut(), item.shortcut);
        if (item.shortcut.isEmpty())
            continue;
        // Not to run the command: the shortcut is what is checked here.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        // Must come after the disconnect, which cuts every receiver of the signal and would cut
        // the spy as well.
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(form.get(), item.shortcut);
        // Exactly one: if two actions shared a shortcut, Qt would treat it as ambiguous and
        // trigger neither, and the count would be 0.
        EXPECT_EQ(triggered.count(), 1);
    }
    // Its first word is written in Latin letters.
    EXPECT_EQ(user.Find<QAction>(Control::kEditorItem)->text().left(3), QLatin1String("Bce"));
}

TEST_F(MainWindowTest, DropDownMenusUseTheWindowFont)
{
    for (const char* name : {Control::kFileMenu, Control::kShowMenu, Control::kEditMenu, Control::kViewsMenu,
                             Control::kOptionsMenu, Control::kInfoMenu}) {
        auto* menu = user.Find<QMenu>(name);
        ASSERT_NE(menu, nullptr);
        // A menu is a window of its own and can take its font from the application, so the match
        // with the form has to be checked for each one.
        EXPECT_EQ(menu->font(), form->font()) << name;
    }
}

// The view list is made editable with the window's font as the
// application's for a moment; afterwards everything has the font it had.
TEST(MainWindowFonts, BuildingTheWindowLeavesTheApplicationFontAsItWas)
{
    // Read before the window is built, which is why this test makes its own window: the fixture
    // would have built one before the test body ran.
    const QFont applicationFont = QApplication::font();
    ScriptedDialogs dialogs;
    MainWindow window(dialogs);
    EXPECT_EQ(QApplication::font(), applicationFont);
    // Gives the checks below their force. Were both fonts the same, a list that had taken the
    // application's font would pass unnoticed.
    EXPECT_NE(window.font(), applicationFont);
    auto* list = window.findChild<QComboBox*>(Control::kViewList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lineEdit()->font(), window.font());
    // The drop-down part is a widget apart from the text field, so each has its font checked.
    EXPECT_EQ(list->view()->font(), window.font());
}

TEST_F(MainWindowTest, ControlsCarryTheirLabelsForAScreenReader)
{
    // Both panels are built on first use. Without these two calls the controls named below could
    // not be found.
    user.OpenDebugger();
    user.OpenEditor();
    const std::pair<const char*, QString> names[] = {
        {Control::kLineSelector, "Номер линии"},
        {Control::kXnBox, "Xn"},
        {Control::kXkBox, "Xk"},
        {Control::kYnBox, "Yn"},
        {Control::kYkBox, "Yk"},
        {Control::kZnBox, "Zn"},
        {Control::kZkBox, "Zk"},
        {Control::kEditorText, "Редактор модели"},
    };
    // The coordinate boxes show bare numbers, so the accessible name is the only thing that tells
    // a screen reader which one has the focus.
    for (const auto& [name, accessible] : names)
        EXPECT_EQ(user.Find(name)->accessibleName(), accessible) << name;
}

TEST_F(MainWindowTest, TabRunsFromTheViewListThroughEditorSelectorBoxesAndButtons)
{
    user.OpenEditor();
    user.OpenDebugger();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Tab goes on from the widget that has the focus, so the starting point must be fixed. The
    // view list is also the last entry expected, which makes the walk a full circle of twelve
    // steps.
    user.ViewList()->setFocus();

    // The first name is where the first Tab leads, not where the focus starts.
    const QStringList expected = {Control::kEditorText,    Control::kLineSelector,   Control::kXnBox,
                                  Control::kXkBox,         Control::kYnBox,          Control::kYkBox,
                                  Control::kZnBox,         Control::kZkBox,          Control::kShowLineButton,
                                  Control::kShowAllButton, Control::kEraseAllButton, Control::kViewList};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        // Read anew at each step, as the key has to go to the widget that the previous Tab
        // reached.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // The editor too: a model has no use for tab characters.
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        // A spin box or a list gives the focus to its text field.
        while (next && next->objectName().isEmpty())
            next = next->parentWidget();
        // If the focus is lost, the mark goes into the list and the next step stops on the null
        // check.
        visited << (next ? next->objectName() : QStringLiteral("<none>"));
    }
    EXPECT_EQ(visited, expected);
    // The editor was one of the stops, so an empty text shows that Tab moved the focus on and
    // typed nothing.
    EXPECT_EQ(user.Editor()->toPlainText(), QString());
}

// Geometry is relative to the toolbar. The last field tells a button with an icon from one that
// shows only text.
struct ToolCase {
    const char* name;
    QRect geometry;
    QString hint;
    bool picture;
};

TEST_F(MainWindowTest, ToolbarButtonsSitAtTheirPlacesWithHints)
{
    auto* toolbar = user.Find(Control::kToolbar);
    ASSERT_NE(toolbar, nullptr);
    // The toolbar lies on the drawing area, not in a dock of the main window, so it covers the top
    // 33 pixels of the area across its full width.
    EXPECT_EQ(toolbar->parentWidget(), user.Area());
    EXPECT_EQ(toolbar->geometry(), QRect(0, 0, user.Area()->width(), 33));
    EXPECT_TRUE(toolbar->isVisible());

    // Buttons are 30 wide, so neighbours placed 32 apart have a gap of 2. The wide gap from 262 to
    // 560 holds the view list, which the next test places at 296 with a width of 225, ending at
    // 521.
    const ToolCase tools[] = {
        {Control::kNewButton, {0, 0, 30, 30}, "Новый", true},
        {Control::kOpenButton, {32, 0, 30, 30}, "Открыть", true},
        {Control::kSaveButton, {104, 0, 30, 30}, "Сохранить", true},
        {Control::kShowAllLinesButton, {136, 0, 30, 30}, "Показать все линии", true},
        {Control::kEditorButton, {200, 0, 30, 30}, "Редактировать все линии", true},
        {Control::kDebuggerButton, {232, 0, 30, 30}, "Отладчик выбранной линии", true},
        {Control::kDemoButton, {560, 0, 37, 30}, "Начни с меня!", false},
        {Control::kAboutButton, {600, 0, 30, 30}, "О программе", true},
    };
    for (const ToolCase& c : tools) {
        SCOPED_TRACE(c.name);
        auto* button = user.Find<QToolButton>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), toolbar);
        EXPECT_EQ(button->geometry(), c.geometry);
        EXPECT_EQ(button->toolTip(), c.hint);
        // Checks both ways: a button marked true must have an icon, and the one marked false must
        // have none.
        EXPECT_EQ(!button->icon().isNull(), c.picture);
        if (c.picture) {
            // Checked only for buttons with a picture, as the size means nothing for the text
            // button.
            EXPECT_EQ(button->iconSize(), QSize(26, 26));
        }
        EXPECT_TRUE(button->isVisible());
    }
    // The one button without an icon has to be recognised by its text, and it has a hand cursor as
    // well.
    auto* demo = user.Find<QToolButton>(Control::kDemoButton);
    EXPECT_EQ(demo->text(), QLatin1String("Demo"));
    EXPECT_EQ(demo->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MainWindowTest, ViewListShowsTheOrthogonalViewAmongThree)
{
    QComboBox* list = user.ViewList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parentWidget(), user.Find(Control::kToolbar));
    EXPECT_EQ(list->geometry(), QRect(296, 8, 225, 21));
    EXPECT_EQ(list->toolTip(), QStringLiteral("Вид изображения"));
    // The list can be editable only if it holds a line edit, the field whose font is checked in
    // the test above.
    EXPECT_TRUE(list->isEditable());
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    EXPECT_EQ(items, QStringList({"Ортогональные проекции", "Изометрические проекции", "Диметрические проекции"}));
    // Index 0 is the orthogonal view. The same view has to be ticked in the menu, as list and menu
    // show one setting.
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->currentText(), QStringLiteral("Ортогональные проекции"));
    EXPECT_TRUE(user.Find<QAction>(Control::kOrthogonalView)->isChecked());
}

TEST_F(MainWindowTest, StatusBarNamesNoFileYet)
{
    auto* bar = user.Find<QStatusBar>(Control::kStatusBar);
    ASSERT_NE(bar, nullptr);
    // As with the menu bar, the one found by name must be the one in use.
    EXPECT_EQ(form->statusBar(), bar);
    EXPECT_EQ(bar->height(), 19);
    EXPECT_EQ(bar->toolTip(), QStringLiteral("имя файла"));
    auto* text = user.Find<QLabel>(Control::kStatusFileName);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->parentWidget(), bar);
    // Nothing follows the colon, as no file has been opened or saved at this point.
    EXPECT_EQ(text->text(), QStringLiteral("имя файла:"));
    EXPECT_TRUE(text->isVisible());
    // A sunken panel, set apart from the drawing area.
    EXPECT_EQ(text->frameShape(), QFrame::Panel);
    EXPECT_EQ(text->frameShadow(), QFrame::Sunken);
}

// The position is relative to the parent. An empty text or size means that it is not checked: the
// two panels have no text, and the labels give a position only. For example, the Xn box at (32,
// 48) in a debugger panel at (1, 216) lies at (33, 264) in the drawing area.
struct ControlCase {
    const char* name;
    const char* parent;
    std::optional<QString> text;
    QPoint position;
    std::optional<QSize> size;
};

TEST_F(MainWindowTest, PanelsAndHiddenControlsAreLaidOutAsGiven)
{
    // The boxes stand in three rows 24 pixels apart, at 48, 72 and 96, with start values at x = 32
    // and end values at x = 112. The scan result label shows its own object name as its text, so
    // one constant serves for both columns.
    const ControlCase controls[] = {
        {Control::kDebugger, Control::kDrawingArea, {}, {1, 216}, QSize(184, 193)},
        {Control::kLineNumberLabel, Control::kDebugger, "Номер линии (N):", {32, 8}, {}},
        {Control::kLineSelector, Control::kDebugger, "0", {136, 8}, QSize(41, 22)},
        {Control::kCoordinatesLabel, Control::kDebugger, "Начальные и конечные", {8, 16}, {}},
        {Control::kCoordinatesRangeLabel, Control::kDebugger, "координаты (от 0 до 100 у.е.)", {8, 32}, {}},
        {Control::kXnLabel, Control::kDebugger, "Xn", {16, 56}, {}},
        {Control::kXnBox, Control::kDebugger, "0", {32, 48}, QSize(41, 21)},
        {Control::kXkLabel, Control::kDebugger, "Xk", {96, 56}, {}},
        {Control::kXkBox, Control::kDebugger, "0", {112, 48}, QSize(41, 21)},
        {Control::kYnLabel, Control::kDebugger, "Yn", {16, 80}, {}},
        {Control::kYnBox, Control::kDebugger, "0", {32, 72}, QSize(41, 21)},
        {Control::kYkLabel, Control::kDebugger, "Yk", {96, 80}, {}},
        {Control::kYkBox, Control::kDebugger, "0", {112, 72}, QSize(41, 21)},
        {Control::kZnLabel, Control::kDebugger, "Zn", {16, 104}, {}},
        {Control::kZnBox, Control::kDebugger, "0", {32, 96}, QSize(41, 21)},
        {Control::kZkLabel, Control::kDebugger, "Zk", {96, 104}, {}},
        {Control::kZkBox, Control::kDebugger, "0", {112, 96}, QSize(41, 21)},
        {Control::kShowLineButton, Control::kDebugger, "Показать линию", {32, 120}, QSize(121, 25)},
        {Control::kShowAllButton, Control::kDebugger, "Показать все", {32, 144}, QSize(121, 25)},
        {Control::kEraseAllButton, Control::kDebugger, "Стереть все", {32, 168}, QSize(121, 25)},
        {Control::kEditor, Control::kDrawingArea, {}, {0, 32}, QSize(185, 185)},
        {Control::kEditorHeader, Control::kEditor, "N  Xn  Yn  Zn  Xk  Yk  Zk", {16, 8}, {}},
        {Control::kEditorText, Control::kEditor, "", {16, 24}, QSize(161, 153)},
        {Control::kLoadButton,
         Control::kDrawingArea,
         "BitBtn3 Загрузить коор динаты из файла ",
         {200, 272},
         QSize(257, 25)},
        {Control::kFileNameLabel, Control::kDrawingArea, "noname.txt", {288, 376}, {}},
        {Control::kFileNameCaption, Control::kDrawingArea, "Имя файла:", {208, 376}, {}},
        {Control::kViewKindLabel, Control::kDrawingArea, "Тип изображения 0", {424, 56}, {}},
        {Control::kScanResultLabel, Control::kDrawingArea, Control::kScanResultLabel, {424, 336}, {}},
        {Control::kScanResultCaption, Control::kDrawingArea, "Label15Число вводенных чисел в строке", {200, 336}, {}},
    };
    // The panels are built when first shown.
    user.OpenDebugger();
    // Both panels must be opened before the loop, since a row whose parent is not yet built would
    // stop the test at the null check.
    user.OpenEditor();
    for (const ControlCase& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* control = user.Find(c.name);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->parentWidget(), nullptr);
        // Compares the direct parent, so a control moved into another panel fails even if it looks
        // to be in the same place.
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(c.parent));
        if (c.text) {
            // The optional is tested first, as an empty one must not be read.
            EXPECT_EQ(TextOf(control), *c.text);
        }
        EXPECT_EQ(control->pos(), c.position);
        if (c.size) {
            EXPECT_EQ(control->size(), *c.size);
        }
    }

    // The demonstration text, made for the demo.
    user.Click(Control::kDemoButton);
    // Looked up only after the click, because the click is what creates it. It is then there with
    // its final geometry and yet stays hidden.
    auto* memo2 = user.Find<QPlainTextEdit>(Control::kDemoText);
    ASSERT_NE(memo2, nullptr);
    EXPECT_FALSE(memo2->isVisible());
    EXPECT_EQ(memo2->geometry(), QRect(232, 136, 281, 129));
    EXPECT_TRUE(memo2->isReadOnly());
}

TEST_F(MainWindowTest, StartsWithPanelsHiddenAndNothingDrawn)
{
    // These six are built with the window and merely hidden, so they must exist and be invisible.
    // The three names in the next loop must not exist at all.
    for (const char* name : {Control::kLoadButton, Control::kFileNameLabel, Control::kFileNameCaption,
                             Control::kViewKindLabel, Control::kScanResultLabel, Control::kScanResultCaption}) {
        SCOPED_TRACE(name);
        // A control that was not found would otherwise be used through a null pointer on the next
        // line.
        ASSERT_NE(user.Find(name), nullptr);
        EXPECT_FALSE(user.Find(name)->isVisible());
    }
    // Built when first needed, which spares the start-up their widgets.
    for (const char* name : {Control::kDebugger, Control::kEditor, Control::kDemoText})
        EXPECT_EQ(form->findChild<QWidget*>(name), nullptr) << name;

    const QImage& picture = user.Picture();
    // The picture may be larger than the area but not smaller. This also guards the count below,
    // as an empty picture would have no pixels and pass as undrawn.
    ASSERT_GE(picture.width(), user.Area()->width());
    ASSERT_GE(picture.height(), user.Area()->height());
    // Counts every pixel that differs from the button face colour, so a single stray dot fails the
    // test and the message tells how many there are.
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += picture.pixel(x, y) != user.ButtonFace();
    EXPECT_EQ(drawn, 0);

    const WireframeModel& model = form->model();
    EXPECT_EQ(model.currentLine, 0);
    // View kind 0 goes with index 0 of the view list, the orthogonal view.
    EXPECT_EQ(model.viewKind, 0);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(MainWindowTest, DebuggerOpensOnLineZeroWithZeroBoxes)
{
    ASSERT_NO_FATAL_FAILURE(user.OpenDebugger());
    EXPECT_EQ(user.SelectorText()->text(), QLatin1String("0"));
    EXPECT_EQ(user.BoxTexts(), (std::array<QString, 6>{"0", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

// The wording rule itself is the files library's; here, that the box shows it.
TEST(ReportErrorTest, ShowsTheTextAsAnErrorUnderTheProgramsTitle)
{
    ScriptedDialogs dialogs;
    // The text is passed without a full stop and must be shown with one. No main window is needed,
    // as the scripted dialogs only record what they are given.
    ReportError(dialogs, nullptr, QStringLiteral("Cannot open file a.txt"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Cannot open file a.txt."));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Лаб.раб.№1"));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
}

} // namespace
