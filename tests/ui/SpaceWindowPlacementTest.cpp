// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "MainWindow.h"
#include "QtUserDialogs.h"
#include "SpaceWindow.h"
#include "WindowManager.h"
#include "WindowUser.h"

#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using WindowManager::Settle;

std::string Text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The program's main window as it starts, under openbox at the screen size
// that with-window-manager.sh was given (the tests run at 1280 x 1024 and
// 1366 x 768), and the student's mouse through xdotool.
class SpaceWindowPlacementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!WindowManager::IsRunning())
            GTEST_SKIP() << "needs an X server with a window manager (tests/ui/with-window-manager.sh)";
        if (!WindowManager::HasXdotool())
            GTEST_SKIP() << "needs xdotool for the student's mouse";
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        form = std::make_unique<MainWindow>(dialogs);
        user.Use(*form);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        Settle();
    }

    void TearDown() override
    {
        form.reset();
        if (!previousFolder.isEmpty())
            QDir::setCurrent(previousFolder);
    }

    void Open()
    {
        user.Choose(Control::kModelInSpace);
        space = user.Find<SpaceWindow>(Control::kSpaceWindow);
        ASSERT_NE(space, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(space));
        Settle();
    }

    qsizetype StackedAt(const QWidget* window) const { return WindowManager::Stacking().indexOf(window->winId()); }

    QTemporaryDir folder;
    QString previousFolder;
    QtUserDialogs dialogs;
    std::unique_ptr<MainWindow> form;
    WindowUser user;
    SpaceWindow* space = nullptr;
};

TEST_F(SpaceWindowPlacementTest, OpensBesideTheMainWindowAndGoesBehindItWhenTheStudentClicksThere)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const QRect available = form->screen()->availableGeometry();
    const QRect main = form->frameGeometry();
    const QRect beside = space->frameGeometry();
    SCOPED_TRACE("main window " + Text(main) + ", space window " + Text(beside));
    // Placed by the frames openbox drew round both windows.
    ASSERT_NE(main, form->geometry());
    ASSERT_NE(beside, space->geometry());
    EXPECT_TRUE(available.contains(beside));
    EXPECT_FALSE(beside.intersects(main));
    // Level with the main window, as tall as usual, no narrower than it
    // can be made.
    EXPECT_EQ(beside.top(), main.top());
    EXPECT_EQ(space->height(), SpaceWindow::kStartSize.height());
    EXPECT_GE(space->width(), space->minimumWidth());
    EXPECT_GT(StackedAt(space), StackedAt(form.get()));

    // A click into the main window's drawing brings it in front.
    const QWidget* drawing = user.Area();
    const QPoint click = drawing->mapToGlobal(drawing->rect().center());
    ASSERT_TRUE(WindowManager::Xdotool({QStringLiteral("mousemove"), QString::number(click.x()),
                                        QString::number(click.y()), QStringLiteral("click"), QStringLiteral("1")}));
    Settle();
    EXPECT_GT(StackedAt(form.get()), StackedAt(space));
    EXPECT_TRUE(form->isActiveWindow());

    // And a click into the space window brings that back.
    const QPoint back = space->mapToGlobal(space->rect().center());
    ASSERT_TRUE(WindowManager::Xdotool({QStringLiteral("mousemove"), QString::number(back.x()),
                                        QString::number(back.y()), QStringLiteral("click"), QStringLiteral("1")}));
    Settle();
    EXPECT_GT(StackedAt(space), StackedAt(form.get()));
}

TEST_F(SpaceWindowPlacementTest, ReopensWhereTheStudentLeftItAtTheirSize)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const QRect first = space->frameGeometry();
    // Moved and resized through the window manager, as a drag does.
    const QString id = QString::number(space->winId());
    ASSERT_TRUE(WindowManager::Xdotool({QStringLiteral("windowmove"), id, QStringLiteral("40"), QStringLiteral("60")}));
    ASSERT_TRUE(
        WindowManager::Xdotool({QStringLiteral("windowsize"), id, QStringLiteral("420"), QStringLiteral("330")}));
    Settle();
    const QRect left = space->frameGeometry();
    const QSize size = space->size();
    ASSERT_NE(left.topLeft(), first.topLeft());
    ASSERT_EQ(size, QSize(420, 330));

    space->close();
    Settle();
    ASSERT_FALSE(space->isVisible());
    user.Choose(Control::kModelInSpace);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(space));
    Settle();
    EXPECT_EQ(space->frameGeometry(), left) << Text(space->frameGeometry()) << " instead of " << Text(left);
    EXPECT_EQ(space->size(), size);
}

} // namespace
