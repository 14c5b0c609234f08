// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "MainWindow.h"
#include "QtUserDialogs.h"
#include "WindowManager.h"
#include "WindowUser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using WindowManager::Settle;
using WindowManager::Stacking;

struct StackingCase {
    const char* command;
    // The menu item that opens the window, and the window's name.
    const char* opener;
    const char* window;
    // A window of the main window, which the window manager keeps above it;
    // the model in space is a window of its own.
    bool keptAboveTheMainWindow;
};

void PrintTo(const StackingCase& c, std::ostream* out)
{
    *out << c.command << " over " << c.window;
}

// Under a real window manager, with an information window or the model in
// space open: the dialog that a command opens must come above it, or the
// program seems frozen.
class WindowStackingTest : public ::testing::TestWithParam<StackingCase> {
protected:
    void SetUp() override
    {
        if (!WindowManager::IsRunning())
            GTEST_SKIP() << "needs an X server with a window manager (tests/ui/with-window-manager.sh)";
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    QTemporaryDir folder;
    QString previousFolder;
};

TEST_P(WindowStackingTest, DialogComesAboveTheOpenInformationWindow)
{
    QtUserDialogs dialogs;
    MainWindow window(dialogs);
    WindowUser user(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    user.Choose(GetParam().opener);
    QWidget* open = user.Find<QWidget>(GetParam().window);
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(open));
    Settle();

    // The first dialog is looked at; it and any that follow (the missing
    // noname.txt after a cancelled "Открыть") are closed.
    QList<WId> stacking;
    WId dialog = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (dialog == 0) {
            closer.stop();
            Settle();
            dialog = modal->winId();
            stacking = Stacking();
            closer.start();
        }
        modal->close();
    });
    closer.start(100);
    // "Все линии" in an empty folder reports noname.txt missing; "Открыть"
    // asks for a file.
    user.Choose(GetParam().command);
    closer.stop();

    ASSERT_NE(dialog, 0u);
    const qsizetype dialogAt = stacking.indexOf(dialog);
    const qsizetype openAt = stacking.indexOf(open->winId());
    const qsizetype windowAt = stacking.indexOf(window.winId());
    ASSERT_GE(dialogAt, 0);
    ASSERT_GE(openAt, 0);
    EXPECT_GT(dialogAt, openAt);
    if (GetParam().keptAboveTheMainWindow) {
        // Still above the main window, whose window it is.
        EXPECT_GT(openAt, windowAt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, WindowStackingTest,
    ::testing::Values(StackingCase{Control::kShowAllLines, Control::kAbout, Control::kAboutWindow, true},
                      StackingCase{Control::kOpen, Control::kAbout, Control::kAboutWindow, true},
                      StackingCase{Control::kShowAllLines, Control::kModelInSpace, Control::kSpaceWindow, false}),
    [](const auto& param) { return std::string(param.param.command) + "_" + param.param.window; });

} // namespace
