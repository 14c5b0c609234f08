// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"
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

class MainWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(user.ShowWindow());
    }
};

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
    return QStringLiteral("<no text>");
}

TEST_F(MainWindowTest, CaptionAndBorder)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Лаб.раб.№1 Каркасная трехмерная модель. Версия 2.10"));
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
}

struct MenuCase {
    const char* name;
    QString title;
    QStringList items;
};

TEST_F(MainWindowTest, MenusHoldTheirItemsInOrder)
{
    const MenuCase menus[] = {
        {"N1", "Файл", {"N2", "N3", "N4", "N5", "SavePicture", "PrintPicture", "N6", "N7"}},
        {"N8", "Показать", {"N9", "N10", "CompareWithReference", "SpaceView"}},
        {"N11", "Редактировать", {"N13", "Bce1"}},
        {"N14", "Виды", {"N15", "N16", "N17"}},
        {"N18", "Опции", {"N19", "English1"}},
        {"N20", "Сведения", {"Guide", "N21", "N22"}},
    };
    auto* bar = user.Find<QMenuBar>("MainMenu1");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(form->menuBar(), bar);
    QStringList barMenus;
    for (const QAction* action : bar->actions())
        barMenus << (action->menu() ? action->menu()->objectName() : QStringLiteral("<not a menu>"));
    EXPECT_EQ(barMenus, QStringList({"N1", "N8", "N11", "N14", "N18", "N20"}));

    for (const MenuCase& c : menus) {
        SCOPED_TRACE(c.name);
        auto* menu = user.Find<QMenu>(c.name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title(), c.title);
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->objectName();
        EXPECT_EQ(items, c.items);
    }
    EXPECT_TRUE(user.Find<QAction>("N6")->isSeparator());
}

TEST_F(MainWindowTest, MenuItemCaptionsAndShortcuts)
{
    struct Item {
        const char* name;
        QString caption;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {"N2", "Новый", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"N3", "Открыть", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"N4", "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"N5", "Сохранить как...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"SavePicture", "Сохранить рисунок...", {}},
        {"PrintPicture", "Печать...", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"N7", "Выход", QKeySequence(Qt::ALT | Qt::Key_X)},
        {"N9", "Все линии", {}},
        {"N10", "Выбранную линию", {}},
        {"CompareWithReference", "Сравнить с эталоном...", {}},
        {"SpaceView", "Модель в пространстве", {}},
        {"N13", "Отладчик выбранной линии", {}},
        {"Bce1", "Bce линии", {}},
        {"N15", "Ортогональные проекции", {}},
        {"N16", "Изометрические проекции", {}},
        {"N17", "Диметрические проекции", {}},
        {"N19", "Русский вариант", {}},
        {"English1", "English", {}},
        {"Guide", "Руководство", QKeySequence(Qt::Key_F1)},
        {"N21", "О программе", {}},
        {"N22", "Об авторе", {}},
    };
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        auto* action = user.Find<QAction>(item.name);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text(), item.caption);
        EXPECT_EQ(action->isEnabled(), QLatin1String(item.name) != QLatin1String("English1"));
        // The first one is the one the menu shows.
        EXPECT_EQ(action->shortcut(), item.shortcut);
        if (item.shortcut.isEmpty())
            continue;
        // Not to run the command: the shortcut is what is checked here.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keySequence(form.get(), item.shortcut);
        EXPECT_EQ(triggered.count(), 1);
    }
    // Its first word is written in Latin letters.
    EXPECT_EQ(user.Find<QAction>("Bce1")->text().left(3), QLatin1String("Bce"));
}

TEST_F(MainWindowTest, DropDownMenusUseTheWindowFont)
{
    for (const char* name : {"N1", "N8", "N11", "N14", "N18", "N20"}) {
        auto* menu = user.Find<QMenu>(name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->font(), form->font()) << name;
    }
}

// The view list is made editable with the window's font as the
// application's for a moment; afterwards everything has the font it had.
TEST(MainWindowFonts, BuildingTheWindowLeavesTheApplicationFontAsItWas)
{
    const QFont applicationFont = QApplication::font();
    ScriptedDialogs dialogs;
    MainWindow window(dialogs);
    EXPECT_EQ(QApplication::font(), applicationFont);
    EXPECT_NE(window.font(), applicationFont);
    auto* list = window.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->lineEdit()->font(), window.font());
    EXPECT_EQ(list->view()->font(), window.font());
}

TEST_F(MainWindowTest, ControlsCarryTheirLabelsForAScreenReader)
{
    user.OpenDebugger();
    user.OpenEditor();
    const std::pair<const char*, QString> names[] = {
        {"CSpinEdit1", "Номер линии"},
        {"Edit1", "Xn"},
        {"Edit2", "Xk"},
        {"Edit3", "Yn"},
        {"Edit4", "Yk"},
        {"Edit5", "Zn"},
        {"Edit6", "Zk"},
        {"Memo1", "Редактор модели"},
    };
    for (const auto& [name, accessible] : names)
        EXPECT_EQ(user.Find(name)->accessibleName(), accessible) << name;
}

TEST_F(MainWindowTest, TabRunsFromTheViewListThroughEditorSelectorBoxesAndButtons)
{
    user.OpenEditor();
    user.OpenDebugger();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    user.ViewList()->setFocus();

    const QStringList expected = {"Memo1", "CSpinEdit1", "Edit1",   "Edit2",   "Edit3",   "Edit4",
                                  "Edit5", "Edit6",      "BitBtn1", "BitBtn2", "BitBtn5", "ComboBox1"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // The editor too: a model has no use for tab characters.
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        // A spin box or a list gives the focus to its text field.
        while (next && next->objectName().isEmpty())
            next = next->parentWidget();
        visited << (next ? next->objectName() : QStringLiteral("<none>"));
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(user.Editor()->toPlainText(), QString());
}

struct ToolCase {
    const char* name;
    QRect geometry;
    QString hint;
    bool picture;
};

TEST_F(MainWindowTest, ToolbarButtonsSitAtTheirPlacesWithHints)
{
    auto* toolbar = user.Find("Panel3");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->parentWidget(), user.Area());
    EXPECT_EQ(toolbar->geometry(), QRect(0, 0, user.Area()->width(), 33));
    EXPECT_TRUE(toolbar->isVisible());

    const ToolCase tools[] = {
        {"SpeedButton1", {0, 0, 30, 30}, "Новый", true},
        {"SpeedButton2", {32, 0, 30, 30}, "Открыть", true},
        {"SpeedButton3", {104, 0, 30, 30}, "Сохранить", true},
        {"SpeedButton4", {136, 0, 30, 30}, "Показать все линии", true},
        {"SpeedButton8", {200, 0, 30, 30}, "Редактировать все линии", true},
        {"SpeedButton5", {232, 0, 30, 30}, "Отладчик выбранной линии", true},
        {"SpeedButton7", {560, 0, 37, 30}, "Начни с меня!", false},
        {"SpeedButton6", {600, 0, 30, 30}, "О программе", true},
    };
    for (const ToolCase& c : tools) {
        SCOPED_TRACE(c.name);
        auto* button = user.Find<QToolButton>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), toolbar);
        EXPECT_EQ(button->geometry(), c.geometry);
        EXPECT_EQ(button->toolTip(), c.hint);
        EXPECT_EQ(!button->icon().isNull(), c.picture);
        if (c.picture) {
            EXPECT_EQ(button->iconSize(), QSize(26, 26));
        }
        EXPECT_TRUE(button->isVisible());
    }
    auto* demo = user.Find<QToolButton>("SpeedButton7");
    EXPECT_EQ(demo->text(), QLatin1String("Demo"));
    EXPECT_EQ(demo->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MainWindowTest, ViewListShowsTheOrthogonalViewAmongThree)
{
    QComboBox* list = user.ViewList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->parentWidget(), user.Find("Panel3"));
    EXPECT_EQ(list->geometry(), QRect(296, 8, 225, 21));
    EXPECT_EQ(list->toolTip(), QStringLiteral("Вид изображения"));
    EXPECT_TRUE(list->isEditable());
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    EXPECT_EQ(items, QStringList({"Ортогональные проекции", "Изометрические проекции", "Диметрические проекции"}));
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->currentText(), QStringLiteral("Ортогональные проекции"));
    EXPECT_TRUE(user.Find<QAction>("N15")->isChecked());
}

TEST_F(MainWindowTest, StatusBarNamesNoFileYet)
{
    auto* bar = user.Find<QStatusBar>("StatusBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(form->statusBar(), bar);
    EXPECT_EQ(bar->height(), 19);
    EXPECT_EQ(bar->toolTip(), QStringLiteral("имя файла"));
    auto* text = user.Find<QLabel>("StatusBar1Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->parentWidget(), bar);
    EXPECT_EQ(text->text(), QStringLiteral("имя файла:"));
    EXPECT_TRUE(text->isVisible());
    // A sunken panel, set apart from the drawing area.
    EXPECT_EQ(text->frameShape(), QFrame::Panel);
    EXPECT_EQ(text->frameShadow(), QFrame::Sunken);
}

struct ControlCase {
    const char* name;
    const char* parent;
    std::optional<QString> text;
    QPoint position;
    std::optional<QSize> size;
};

TEST_F(MainWindowTest, PanelsAndHiddenControlsAreLaidOutAsGiven)
{
    const ControlCase controls[] = {
        {"Panel1", "DrawingArea", {}, {1, 216}, QSize(184, 193)},
        {"Label8", "Panel1", "Номер линии (N):", {32, 8}, {}},
        {"CSpinEdit1", "Panel1", "0", {136, 8}, QSize(41, 22)},
        {"Label1", "Panel1", "Начальные и конечные", {8, 16}, {}},
        {"Label9", "Panel1", "координаты (от 0 до 100 у.е.)", {8, 32}, {}},
        {"Label2", "Panel1", "Xn", {16, 56}, {}},
        {"Edit1", "Panel1", "0", {32, 48}, QSize(41, 21)},
        {"Label3", "Panel1", "Xk", {96, 56}, {}},
        {"Edit2", "Panel1", "0", {112, 48}, QSize(41, 21)},
        {"Label4", "Panel1", "Yn", {16, 80}, {}},
        {"Edit3", "Panel1", "0", {32, 72}, QSize(41, 21)},
        {"Label5", "Panel1", "Yk", {96, 80}, {}},
        {"Edit4", "Panel1", "0", {112, 72}, QSize(41, 21)},
        {"Label6", "Panel1", "Zn", {16, 104}, {}},
        {"Edit5", "Panel1", "0", {32, 96}, QSize(41, 21)},
        {"Label7", "Panel1", "Zk", {96, 104}, {}},
        {"Edit6", "Panel1", "0", {112, 96}, QSize(41, 21)},
        {"BitBtn1", "Panel1", "Показать линию", {32, 120}, QSize(121, 25)},
        {"BitBtn2", "Panel1", "Показать все", {32, 144}, QSize(121, 25)},
        {"BitBtn5", "Panel1", "Стереть все", {32, 168}, QSize(121, 25)},
        {"Panel2", "DrawingArea", {}, {0, 32}, QSize(185, 185)},
        {"Label12", "Panel2", "N  Xn  Yn  Zn  Xk  Yk  Zk", {16, 8}, {}},
        {"Memo1", "Panel2", "", {16, 24}, QSize(161, 153)},
        {"BitBtn3", "DrawingArea", "BitBtn3 Загрузить коор динаты из файла ", {200, 272}, QSize(257, 25)},
        {"Label13", "DrawingArea", "noname.txt", {288, 376}, {}},
        {"Label10", "DrawingArea", "Имя файла:", {208, 376}, {}},
        {"Label11", "DrawingArea", "Тип изображения 0", {424, 56}, {}},
        {"Label14", "DrawingArea", "Label14", {424, 336}, {}},
        {"Label15", "DrawingArea", "Label15Число вводенных чисел в строке", {200, 336}, {}},
    };
    // The panels are built when first shown.
    user.OpenDebugger();
    user.OpenEditor();
    for (const ControlCase& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* control = user.Find(c.name);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->parentWidget(), nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(c.parent));
        if (c.text) {
            EXPECT_EQ(TextOf(control), *c.text);
        }
        EXPECT_EQ(control->pos(), c.position);
        if (c.size) {
            EXPECT_EQ(control->size(), *c.size);
        }
    }

    // The demonstration text, made for the demo.
    user.Click("SpeedButton7");
    auto* memo2 = user.Find<QPlainTextEdit>("Memo2");
    ASSERT_NE(memo2, nullptr);
    EXPECT_FALSE(memo2->isVisible());
    EXPECT_EQ(memo2->geometry(), QRect(232, 136, 281, 129));
    EXPECT_TRUE(memo2->isReadOnly());
}

TEST_F(MainWindowTest, StartsWithPanelsHiddenAndNothingDrawn)
{
    for (const char* name : {"BitBtn3", "Label13", "Label10", "Label11", "Label14", "Label15"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(user.Find(name), nullptr);
        EXPECT_FALSE(user.Find(name)->isVisible());
    }
    // Built when first needed, which spares the start-up their widgets.
    for (const char* name : {"Panel1", "Panel2", "Memo2"})
        EXPECT_EQ(form->findChild<QWidget*>(name), nullptr) << name;

    const QImage& picture = user.Picture();
    ASSERT_GE(picture.width(), user.Area()->width());
    ASSERT_GE(picture.height(), user.Area()->height());
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += picture.pixel(x, y) != user.ButtonFace();
    EXPECT_EQ(drawn, 0);

    const WireframeModel& model = form->model();
    EXPECT_EQ(model.currentLine, 0);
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
    ReportError(dialogs, nullptr, QStringLiteral("Cannot open file a.txt"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Cannot open file a.txt."));
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Лаб.раб.№1"));
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
}

} // namespace
