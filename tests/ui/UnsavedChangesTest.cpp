// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowTest.h"

#include "ReportError.h"

#include <QLabel>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Leaves a file open with typing that is not yet saved, then runs the commands that replace the
// text or close the window. The fixture prepares that state; each parameterised test sets up the
// reply to the save question, runs one command, and compares the file's bytes, the editor and the
// window with what the reply demands. Replies go into the shared dialogs object before the command
// runs, because the question is answered while the command is still running. Two further tests
// cover a text with nothing to save and a save that fails.
const QString kLine0 = u" 0 40 10  0  0 10  0"_s;
const QString kLine1 = u" 1  0 10  0 20 40  0"_s;

// The student has opened a.txt holding line 0 and typed line 1 without
// saving.
class UnsavedChangesTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        WriteBytes(Path(u"a.txt"_s), kLine0.toUtf8());
        // The demonstration button loads this file, so the Demo command needs it in place.
        WriteBytes(Path(u"demo1.txt"_s), kLine0.toUtf8());
        dialogs.fileAnswers.push_back(Path(u"a.txt"_s));
        user.Choose(Control::kOpen);
        user.OpenEditor();
        // Checked before typing, so that the label seen later can only come from the typing.
        ASSERT_FALSE(Unsaved()->isVisible());
        user.TypeInEditor(u"\n"_s + kLine1);
    }

    QLabel* Unsaved() const { return user.Find<QLabel>(Control::kStatusUnsaved); }
    QString Typed() const { return kLine0 + u'\n' + kLine1; }
};

TEST_F(UnsavedChangesTest, StatusBarSaysИзменёнUntilTheTextIsSavedOrBackAsLoaded)
{
    EXPECT_TRUE(Unsaved()->isVisible());
    EXPECT_EQ(Unsaved()->text(), u"Изменён"_s);
    // The file's name keeps its own section.
    EXPECT_EQ(user.StatusText(), Path(u"a.txt"_s));
    EXPECT_EQ(form->windowTitle(), u"Лаб.раб.№1 Каркасная трехмерная модель. Версия 2.10"_s);

    // Typed back to what the file holds: nothing is unsaved.
    for (qsizetype i = 0; i < kLine1.size() + 1; ++i)
        QTest::keyClick(user.Editor(), Qt::Key_Backspace);
    // kLine1 has 20 characters and the newline before it one more, so 21 backspaces leave exactly
    // kLine0. The mark thus depends on the text itself, not on whether a key was pressed.
    EXPECT_FALSE(Unsaved()->isVisible());

    user.TypeInEditor(u"\n"_s + kLine1);
    EXPECT_TRUE(Unsaved()->isVisible());
    user.Choose(Control::kSave);
    EXPECT_FALSE(Unsaved()->isVisible());
    EXPECT_TRUE(dialogs.threeWayQuestions.empty());
}

struct ReplacingCommand {
    const char* label;
    // Runs the command as the student does.
    std::function<void(WindowUser&, MainWindow&)> run;
    // Tells the tests whether to expect a closed window or a window still open afterwards.
    bool endsTheProgram;
};

void PrintTo(const ReplacingCommand& c, std::ostream* out)
{
    *out << c.label;
}

// The two commands that close the window stay last: one test runs the whole table in order on a
// single window.
const ReplacingCommand kCommands[] = {
    {"ShowAllLines", [](WindowUser& user, MainWindow&) { user.Choose(Control::kShowAllLines); }, false},
    {"ShowAllLinesButton", [](WindowUser& user, MainWindow&) { user.Click(Control::kShowAllLinesButton); }, false},
    {"Open", [](WindowUser& user, MainWindow&) { user.Choose(Control::kOpen); }, false},
    {"New", [](WindowUser& user, MainWindow&) { user.Choose(Control::kNew); }, false},
    {"NewButton", [](WindowUser& user, MainWindow&) { user.Click(Control::kNewButton); }, false},
    {"Demo", [](WindowUser& user, MainWindow&) { user.Click(Control::kDemoButton); }, false},
    {"Exit", [](WindowUser& user, MainWindow&) { user.Choose(Control::kExit); }, true},
    {"CloseBox", [](WindowUser&, MainWindow& form) { form.close(); }, true},
};

class ReplacingCommandTest : public UnsavedChangesTest, public ::testing::WithParamInterface<ReplacingCommand> {
protected:
    void ExpectQuestion() const
    {
        // Exactly one question, and the guard for the indexing below. A failure here leaves only
        // this helper; the calling test goes on.
        ASSERT_EQ(dialogs.threeWayQuestions.size(), 1u);
        EXPECT_EQ(dialogs.threeWayQuestions[0].title, kApplicationTitle);
        EXPECT_EQ(dialogs.threeWayQuestions[0].text, "Сохранить изменения в файле " + Path(u"a.txt"_s) + "?");
    }
};

TEST_P(ReplacingCommandTest, ДаSavesTheTypingFirst)
{
    dialogs.threeWayAnswers.push_back(Answer::Yes);
    GetParam().run(user, *form);
    ExpectQuestion();
    // The editor's "\n" becomes "\r\n" in the file, and nothing follows the last line: 20 + 2 + 20
    // bytes.
    EXPECT_EQ(ReadBytes(Path(u"a.txt"_s)), (kLine0 + "\r\n" + kLine1).toUtf8());
    EXPECT_EQ(form->isVisible(), !GetParam().endsTheProgram);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_P(ReplacingCommandTest, НетGoesOnWithoutSaving)
{
    dialogs.threeWayAnswers.push_back(Answer::No);
    GetParam().run(user, *form);
    ExpectQuestion();
    EXPECT_EQ(ReadBytes(Path(u"a.txt"_s)), kLine0.toUtf8());
    if (GetParam().endsTheProgram) {
        EXPECT_FALSE(form->isVisible());
    } else {
        // The new text differs from command to command, so only the loss of the typing is checked.
        EXPECT_NE(user.Editor()->toPlainText(), Typed());
    }
}

TEST_P(ReplacingCommandTest, ОтменаChangesNothing)
{
    const WireframeModel model = form->model();
    // No reply is queued here, unlike in the two tests above; the question then counts as
    // cancelled.
    GetParam().run(user, *form);
    ExpectQuestion();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(user.Editor()->toPlainText(), Typed());
    EXPECT_EQ(ReadBytes(Path(u"a.txt"_s)), kLine0.toUtf8());
    EXPECT_EQ(user.StatusText(), Path(u"a.txt"_s));
    EXPECT_EQ(form->model().Lines(50), model.Lines(50));
    // The one file dialog is the fixture's own Open, so a cancelled Open stops before showing
    // another.
    EXPECT_TRUE(dialogs.fileDialogs.size() == 1u && dialogs.questions.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, ReplacingCommandTest, ::testing::ValuesIn(kCommands),
                         [](const auto& param) { return std::string(param.param.label); });

// Saved or as loaded, every command runs as it always has.
TEST_F(UnsavedChangesTest, NothingIsAskedWithoutUnsavedChanges)
{
    user.Choose(Control::kSave);
    for (const ReplacingCommand& command : kCommands) {
        SCOPED_TRACE(command.label);
        command.run(user, *form);
        if (!command.endsTheProgram) {
            // Each command starts from the state the previous one left, so a mark left behind
            // would bring up a question in the next.
            EXPECT_FALSE(Unsaved()->isVisible());
        }
    }
    EXPECT_TRUE(dialogs.threeWayQuestions.empty());
}

// A save that fails keeps the text and the window.
TEST_F(UnsavedChangesTest, ДаWithASaveThatFailsEndsTheCommand)
{
    QFile::remove(Path(u"a.txt"_s));
    // A directory under the file's name makes writing fail; the file has to go first, or mkdir
    // would fail itself.
    ASSERT_TRUE(QDir().mkdir(Path(u"a.txt"_s)));
    // One reply for each of the two commands below.
    dialogs.threeWayAnswers = {Answer::Yes, Answer::Yes};

    user.Choose(Control::kShowAllLines);
    form->close();

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, "Cannot create file " + Path(u"a.txt"_s) + ".");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(user.Editor()->toPlainText(), Typed());
    EXPECT_TRUE(Unsaved()->isVisible());
}

} // namespace
