// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuideWindow.h"
#include "ControlNames.h"
#include "WindowTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace {

// Opens the guide with F1 as a user would and checks its window and its text against the running
// program. Each test starts through the shared helper, then goes on in the main window, which must
// stay usable beside the guide. The texts to look for are read from the live menus and buttons, so
// a renamed or added command makes the test fail until the guide names it too.
class GuideWindowTest : public WindowTest {
protected:
    // GoogleTest's ASSERT macros need a function returning void, so this one only records failures
    // and can return null. Callers assert on the pointer before using it.
    GuideWindow* OpenWithF1()
    {
        QApplication::setActiveWindow(form.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_F1);
        auto* guide = form->findChild<GuideWindow*>(Control::kGuideWindow);
        EXPECT_NE(guide, nullptr);
        return guide;
    }
};

TEST_F(GuideWindowTest, F1OpensTheGuideAndОПрограммеKeepsItsWindow)
{
    GuideWindow* guide = OpenWithF1();
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->windowTitle(), u"Руководство"_s);
    EXPECT_EQ(form->findChild<QWidget*>(Control::kAboutWindow), nullptr);

    // A window of its own: the main window can be used beside it.
    EXPECT_TRUE(guide->isWindow());
    EXPECT_FALSE(guide->isModal());
    guide->close();
    EXPECT_TRUE(form->isVisible());
    user.Choose(Control::kAbout);
    EXPECT_TRUE(user.Find<QWidget>(Control::kAboutWindow)->isVisible());
}

// Every menu item is named with its shortcut, and so is each control of the
// model in space, the comparison, the picture files and the remarks.
TEST_F(GuideWindowTest, NamesEveryCommandWithItsShortcut)
{
    GuideWindow* guide = OpenWithF1();
    ASSERT_NE(guide, nullptr);
    const QString text = guide->guideText();
    for (const QAction* menu : form->menuBar()->actions())
        for (const QAction* item : menu->menu()->actions()) {
            // The language item and disabled items need no mention in the guide, and a separator
            // has no caption to look for.
            if (item->isSeparator() || !item->isEnabled() || item->objectName() == Control::kRussian)
                continue;
            SCOPED_TRACE(item->objectName().toStdString());
            EXPECT_TRUE(text.contains(item->text())) << qPrintable(item->text());
            if (!item->shortcut().isEmpty()) {
                // PortableText gives the same spelling on every platform, such as Ctrl+N, so the
                // guide's text can be matched as it stands.
                EXPECT_TRUE(text.contains(item->shortcut().toString(QKeySequence::PortableText)));
            }
        }

    user.Choose(Control::kModelInSpace);
    auto* space = form->findChild<QWidget*>(Control::kSpaceWindow);
    ASSERT_NE(space, nullptr);
    for (const QAbstractButton* button : space->findChildren<QAbstractButton*>())
        EXPECT_TRUE(text.contains(button->text())) << qPrintable(button->text());

    for (const QString& words : {u"Замечания"_s, u"Выберите эталон"_s, u"Сохранить рисунок"_s, u"PNG"_s, u"SVG"_s,
                                 u"PDF"_s, u"Tab"_s, u"Изменён"_s, u"Demo"_s})
        EXPECT_TRUE(text.contains(words)) << qPrintable(words);
}

} // namespace
