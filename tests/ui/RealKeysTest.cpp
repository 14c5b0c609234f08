// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowTest.h"
#include "XKeyboard.h"

#include <QApplication>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Keys pressed on the X server's keyboard, with its layouts, come to the
// window as they come from a student's keyboard. Run by ctest under Xvfb and
// openbox (RealKeysUnderOpenbox); skipped elsewhere.
class RealKeysTest : public WindowTest {
protected:
    void SetUp() override
    {
        if (const QString why = XKeyboard::Unavailable(); !why.isEmpty())
            GTEST_SKIP() << qPrintable(why);
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override
    {
        if (form)
            XKeyboard::SetLayouts(u"us"_s);
        WindowTest::TearDown();
    }
};

struct ExitKey {
    const char* label;
    QString layouts;
    int group;
    // What xdotool presses: the keysym the key of X gives in that group.
    QString keys;
};

void PrintTo(const ExitKey& c, std::ostream* out)
{
    *out << c.label;
}

class ExitKeyTest : public RealKeysTest, public ::testing::WithParamInterface<ExitKey> {};

TEST_P(ExitKeyTest, AltOnTheKeyOfXEndsTheProgram)
{
    const ExitKey& c = GetParam();
    ASSERT_TRUE(XKeyboard::SetLayouts(c.layouts));
    ASSERT_TRUE(XKeyboard::LockGroup(c.group));
    QSignalSpy exits(user.Find<QAction>(Control::kExit), &QAction::triggered);

    // The neighbouring key does nothing.
    ASSERT_TRUE(XKeyboard::Press(c.group == 0 && c.layouts.startsWith(u"us"_s) ? u"alt+c"_s : u"alt+Cyrillic_es"_s));
    EXPECT_EQ(exits.count(), 0);
    EXPECT_TRUE(form->isVisible());

    ASSERT_TRUE(XKeyboard::Press(c.keys));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 3000));
    EXPECT_EQ(exits.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Layouts, ExitKeyTest,
                         ::testing::Values(ExitKey{"Latin", u"us,ru"_s, 0, u"alt+x"_s},
                                           ExitKey{"RussianGroupLocked", u"us,ru"_s, 1, u"alt+Cyrillic_che"_s},
                                           ExitKey{"RussianAlone", u"ru"_s, 0, u"alt+Cyrillic_che"_s}),
                         [](const auto& param) { return std::string(param.param.label); });

// White space between numbers is any white space: Tab moves on instead of
// typing into the model.
TEST_F(RealKeysTest, TabAndShiftTabLeaveTheEditorAndCtrlTabStillDoes)
{
    ASSERT_TRUE(XKeyboard::SetLayouts(u"us"_s));
    user.OpenEditor();
    user.OpenDebugger();
    QPlainTextEdit* editor = user.Editor();
    const char* keys[] = {"Tab", "shift+Tab", "ctrl+Tab"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        editor->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 1000));
        ASSERT_TRUE(XKeyboard::Press(QLatin1String(key)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->hasFocus(); }, 2000));
        EXPECT_EQ(editor->toPlainText(), QString());
    }
}

TEST_F(RealKeysTest, F1OpensTheGuide)
{
    ASSERT_TRUE(XKeyboard::SetLayouts(u"us,ru"_s));
    ASSERT_TRUE(XKeyboard::Press(u"F1"_s));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const auto* guide = form->findChild<QWidget*>(Control::kGuideWindow);
            return guide && guide->isVisible();
        },
        3000));
}

} // namespace
