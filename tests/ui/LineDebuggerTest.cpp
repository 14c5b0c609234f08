// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "MainWindow.h"
#include "ScriptedDialogs.h"
#include "WindowTest.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ostream>

namespace {

class LineDebuggerTest : public WindowTest {
protected:
    void SetUp() override
    {
        // A fatal failure leaves only the function it happens in. The macro makes it end this
        // set-up too, before later steps use a window that was not made.
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(user.ShowWindow());
        ASSERT_NO_FATAL_FAILURE(user.OpenDebugger());
    }
};

TEST_F(LineDebuggerTest, ToolbarButtonAndMenuItemToggleThePanel)
{
    // The same pointer is used throughout: toggling hides and shows the one panel and does not
    // build a new one. Menu item and toolbar button work on the same state, so three toggles from
    // visible end in hidden.
    QWidget* panel = user.Find(Control::kDebugger);
    ASSERT_TRUE(panel->isVisible());
    user.Choose(Control::kDebuggerItem);
    EXPECT_FALSE(panel->isVisible());
    user.Choose(Control::kDebuggerItem);
    EXPECT_TRUE(panel->isVisible());
    user.Click(Control::kDebuggerButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(form->model().currentLine, 0);
}

// Lines with values of their own, so the boxes show which line they came from.
const std::map<int, ModelLine> kKnownLines = {
    {0, {1, 2, 3, 4, 5, 6}},
    {5, {51, 52, 53, 54, 55, 56}},
    {6, {61, 62, 63, 64, 65, 66}},
    {49, {91, 92, 93, 94, 95, 96}},
};

struct SelectorCase {
    const char* label;
    int startLine;
    std::function<void(WindowUser&)> act;
    QString shown;
    int line;
};

void PrintTo(const SelectorCase& c, std::ostream* out)
{
    *out << c.label;
}

class SelectorTest : public LineDebuggerTest, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(SelectorTest, SelectsTheLineItShowsAndItsValues)
{
    // All the known lines are filled first, so the boxes can tell a real change of line from a
    // selector that changed only its own text.
    for (const auto& [line, values] : kKnownLines)
        user.EnterLine(line, values);
    user.SelectLine(GetParam().startLine);
    // Makes sure the case begins where it says. Otherwise a case such as DownFrom0 could pass
    // without testing anything.
    ASSERT_EQ(form->model().currentLine, GetParam().startLine);

    GetParam().act(user);

    EXPECT_EQ(user.SelectorText()->text(), GetParam().shown);
    EXPECT_EQ(form->model().currentLine, GetParam().line);
    // The expected line has to be a key of kKnownLines, as at() throws for any other. A new case
    // ending on another line needs a row there first.
    EXPECT_EQ(user.BoxTexts(), WindowUser::BoxTextsOf(kKnownLines.at(GetParam().line)));
    EXPECT_TRUE(dialogs.messages.empty());
    // Nothing typed into the selector changes a line.
    for (const auto& [line, values] : kKnownLines)
        EXPECT_EQ(form->model().Line(line), values) << "line " << line;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SelectorTest,
    ::testing::Values(
        SelectorCase{"Typing5", 0, [](WindowUser& u) { WindowUser::Retype(u.SelectorText(), "5"); }, "5", 5},
        SelectorCase{"Typing77", 0, [](WindowUser& u) { WindowUser::Retype(u.SelectorText(), "77"); }, "49", 49},
        SelectorCase{"UpStepsByOne", 5, [](WindowUser& u) { QTest::keyClick(u.Selector(), Qt::Key_Up); }, "6", 6},
        SelectorCase{"DownStepsByOne", 6, [](WindowUser& u) { QTest::keyClick(u.Selector(), Qt::Key_Down); }, "5", 5},
        SelectorCase{"UpFrom49", 49, [](WindowUser& u) { QTest::keyClick(u.Selector(), Qt::Key_Up); }, "49", 49},
        SelectorCase{"DownFrom0", 0, [](WindowUser& u) { QTest::keyClick(u.Selector(), Qt::Key_Down); }, "0", 0},
        SelectorCase{"DeletingTheText", 5, [](WindowUser& u) { WindowUser::Erase(u.SelectorText()); }, "0", 0},
        SelectorCase{"TypingALoneMinus", 5, [](WindowUser& u) { WindowUser::Retype(u.SelectorText(), "-"); }, "0", 0},
        SelectorCase{"PastingANegativeNumber", 5, [](WindowUser& u) { WindowUser::PasteOver(u.SelectorText(), "-3"); },
                     "0", 0}),
    [](const auto& param) { return std::string(param.param.label); });

// An empty stored value means that the text must be refused with a message and the old number
// kept.
struct ConversionCase {
    const char* label;
    QString text;
    std::optional<std::int32_t> stored;
};

void PrintTo(const ConversionCase& c, std::ostream* out)
{
    *out << c.label;
}

class BoxConversionTest : public LineDebuggerTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(BoxConversionTest, StoresIntegersAndReportsAnythingElse)
{
    const ConversionCase& c = GetParam();
    QLineEdit* box = user.Box(1);
    // Starting from 12 makes a refusal visible: with 0 in the model, a refused text could not be
    // told from one stored as 0. The paste sets the text in one change, while typing "-5" would
    // pass through "-", which is itself an error.
    WindowUser::PasteOver(box, "12");
    ASSERT_EQ(form->model().Xn[0], 12);
    ASSERT_TRUE(dialogs.messages.empty());

    WindowUser::PasteOver(box, c.text);

    // The box keeps the text as given even when it is refused, so box and model can differ until a
    // valid number is entered.
    EXPECT_EQ(box->text(), c.text);
    if (c.stored) {
        EXPECT_EQ(form->model().Xn[0], *c.stored);
        EXPECT_TRUE(dialogs.messages.empty());
    } else {
        EXPECT_EQ(form->model().Xn[0], 12);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Лаб.раб.№1"));
        EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("'%1' is not a valid integer value.").arg(c.text));
        EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Error);
    }
    EXPECT_EQ(form->model().Line(1), ModelLine{});
}

// The limits are those of a 32-bit signed integer: 2147483647 is stored and 2147483648, one more,
// is refused. A plus sign is accepted, a leading space is not.
INSTANTIATE_TEST_SUITE_P(
    Texts, BoxConversionTest,
    ::testing::Values(ConversionCase{"Number", "250", 250}, ConversionCase{"Negative", "-5", -5},
                      ConversionCase{"PlusSign", "+7", 7},
                      ConversionCase{"Smallest", "-2147483648", std::numeric_limits<std::int32_t>::min()},
                      ConversionCase{"Largest", "2147483647", std::numeric_limits<std::int32_t>::max()},
                      ConversionCase{"Empty", "", std::nullopt}, ConversionCase{"LoneMinus", "-", std::nullopt},
                      ConversionCase{"Letters", "abc", std::nullopt},
                      ConversionCase{"PastTheRange", "2147483648", std::nullopt},
                      ConversionCase{"LeadingSpace", " 1", std::nullopt}),
    [](const auto& param) { return std::string(param.param.label); });

TEST_F(LineDebuggerTest, ClearingABoxKeepsTheOldValueUntilANumberIsTyped)
{
    QLineEdit* box = user.Box(4);
    WindowUser::Retype(box, "30");
    // The empty text is reported once and leaves 30 in the model. Typing 8 into the empty box then
    // stores 8 with no second message.
    WindowUser::Erase(box);
    EXPECT_EQ(form->model().Yk[0], 30);
    WindowUser::Type(box, "8");
    EXPECT_EQ(form->model().Yk[0], 8);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("'' is not a valid integer value."));
}

TEST_F(LineDebuggerTest, TypedValuesGoIntoTheSelectedLineOnlyAndComeBack)
{
    ASSERT_NO_FATAL_FAILURE(user.OpenEditor());
    // Gives the editor a text of its own, so that a rewrite of it by the boxes would show at the
    // end.
    WindowUser::Type(user.Editor(), "3 0 0 0 0 0 0");
    const QString editorText = user.Editor()->toPlainText();

    user.SelectLine(3);
    const std::array<QString, 6> typed = {"11", "12", "13", "250", "15", "16"};
    for (int i = 0; i < 6; ++i)
        WindowUser::Retype(user.Box(i + 1), typed[i]);

    EXPECT_EQ(form->model().Yk[3], 250);
    // The boxes go in pairs, Xn, Xk, Yn, Yk, Zn, Zk, while a ModelLine holds the whole start point
    // and then the whole end point. So the second value typed, 12, comes fourth here, and the
    // fourth, 250, comes fifth.
    EXPECT_EQ(form->model().Line(3), (ModelLine{11, 13, 15, 12, 250, 16}));
    for (int i = 0; i < WireframeModel::kCapacity; ++i) {
        if (i != 3) {
            EXPECT_EQ(form->model().Line(i), ModelLine{}) << "line " << i;
        }
    }
    EXPECT_EQ(user.Editor()->toPlainText(), editorText);

    // Going to an untouched line and back shows that the boxes are filled from the model and that
    // filling them writes nothing into either line.
    user.SelectLine(4);
    EXPECT_EQ(user.BoxTexts(), (std::array<QString, 6>{"0", "0", "0", "0", "0", "0"}));
    user.SelectLine(3);
    EXPECT_EQ(user.BoxTexts(), typed);
    EXPECT_EQ(form->model().Line(3), (ModelLine{11, 13, 15, 12, 250, 16}));
    EXPECT_TRUE(dialogs.messages.empty());
}

} // namespace
