// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowTest.h"

#include "Fifo.h"
#include "SmallFileSystem.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "ModelFileReader.h"
#include "ReportError.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QSpinBox>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The first two demonstration lines: (40,10,0)-(0,10,0) and (0,10,0)-(20,40,0).
const QString kLine0 = u" 0 40 10  0  0 10  0"_s;
// Seven numbers a line: the line's number, then x, y, z of the start and x, y, z of the end. Here
// Xn[1] is 0, Xk[1] is 20 and Yk[1] is 40.
const QString kLine1 = u" 1  0 10  0 20 40  0"_s;

// Line 0 in plan runs from (360,210) to (400,210); line 1 in side view from
// (410,200) to (440,200), over the horizontal axis.
constexpr QPoint kLine0InPlan(380, 210);
constexpr QPoint kLine1InSideView(430, 200);

// Runs the file commands against real files in the test's folder. Answers for the dialogs are
// queued beforehand, and the results are read back from the editor, the boxes, the model, the
// picture and the bytes on disk.
class FileCommandsTest : public WindowTest {
protected:
    // The line debugger's boxes show what a load read.
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from that function alone; this wrapper stops
        // here too, before the window is used.
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(user.OpenDebugger());
    }

    QString CannotOpen(const QString& name) const { return "Cannot open file " + name + "."; }

    // The path is queued before the command is chosen, because the dialog needs its answer while
    // the command is still running.
    void OpenScripted(const QString& path)
    {
        dialogs.fileAnswers.push_back(path);
        user.Choose(Control::kOpen);
    }

    // Selecting the old text first makes the first key replace it. With the selector at 0, typing
    // 77 into box 1 sets Xn[0] to 77.
    void TypeIntoBox(int number, const QString& text) const
    {
        QLineEdit* box = user.Box(number);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
};

TEST_F(FileCommandsTest, ToolbarButtonsRunNewOpenSaveAndShowAllLines)
{
    const QString path = Path(u"a.txt"_s);
    WriteBytes(path, kLine0.toUtf8());

    user.Click(Control::kNewButton);
    EXPECT_EQ(ReadBytes(Path(u"noname.txt"_s)), QByteArray());
    EXPECT_EQ(user.StatusText(), u"noname.txt"_s);

    dialogs.fileAnswers.push_back(path);
    user.Click(Control::kOpenButton);
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(user.StatusText(), path);
    EXPECT_EQ(user.Editor()->toPlainText(), kLine0);

    // The leading line feed becomes a Return key press, so the second model line starts a row of
    // its own.
    user.TypeInEditor(u"\n"_s + kLine1);
    user.Click(Control::kSaveButton);
    // The opened file held no line break at all, so the CRLF comes from the save; nothing is added
    // after the last line.
    EXPECT_EQ(ReadBytes(path), (kLine0 + "\r\n" + kLine1).toUtf8());

    user.Click(Control::kShowAllLinesButton);
    EXPECT_EQ(user.Pixel(kLine0InPlan.x(), kLine0InPlan.y()), kRed);
    EXPECT_EQ(user.Pixel(kLine1InSideView.x(), kLine1InSideView.y()), kRed);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FileCommandsTest, MenuItemAndToolbarButtonToggleTheEditorPanel)
{
    // Each pass expects its first toggle to show the panel, so the panel must start hidden. Every
    // pass ends with it hidden again, ready for the next command.
    ASSERT_FALSE(user.Shown(Control::kEditor));
    for (const auto& toggle : {std::function<void()>([this] { user.Choose(Control::kEditorItem); }),
                               std::function<void()>([this] { user.Click(Control::kEditorButton); })}) {
        toggle();
        auto* panel = user.Find<QFrame>(Control::kEditor);
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->isVisible());
        toggle();
        EXPECT_TRUE(panel->isHidden());
    }
}

TEST_F(FileCommandsTest, NewEmptiesEditorAndFileButKeepsTheModel)
{
    // Content in noname.txt is what makes the command ask before emptying it.
    WriteBytes(Path(u"noname.txt"_s), "left over");
    WriteBytes(Path(u"a.txt"_s), (kLine0 + "\r\n" + kLine1).toUtf8());
    OpenScripted(Path(u"a.txt"_s));
    user.Selector()->setValue(1);
    dialogs.yesNoAnswers.push_back(true);

    user.Choose(Control::kNew);

    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].title, kApplicationTitle);
    EXPECT_EQ(dialogs.questions[0].text, u"Файл noname.txt не пуст. Очистить его?"_s);

    EXPECT_EQ(user.Editor()->toPlainText(), QString());
    EXPECT_EQ(ReadBytes(Path(u"noname.txt"_s)), QByteArray());
    EXPECT_EQ(user.StatusText(), u"noname.txt"_s);
    EXPECT_EQ(currentFileName, "noname.txt");
    // The file and the editor are empty by now, yet both lines read from a.txt are still in the
    // model.
    EXPECT_EQ(form->model().Xn[0], 40);
    EXPECT_EQ(form->model().Yk[1], 40);
    EXPECT_EQ(user.Selector()->value(), 0);
    EXPECT_EQ(user.Box(1)->text(), u"40"_s);
    EXPECT_EQ(user.Box(3)->text(), u"10"_s);
    EXPECT_TRUE(dialogs.messages.empty());
}

// The model of a file saved under the default name is read and drawn like
// any other.
TEST_F(FileCommandsTest, NewTypeSaveAndShowAllLinesDrawsTheFileNamedNoname)
{
    user.Choose(Control::kNew);
    user.TypeInEditor(kLine0);
    user.Choose(Control::kSave);
    EXPECT_EQ(ReadBytes(Path(u"noname.txt"_s)), kLine0.toUtf8());

    // Reads the model from disk; until now the line existed as editor text and saved bytes.
    user.Choose(Control::kShowAllLines);

    EXPECT_EQ(currentFileName, "noname.txt");
    EXPECT_EQ(user.Editor()->toPlainText(), kLine0);
    EXPECT_EQ(form->model().Xn[0], 40);
    EXPECT_EQ(user.Pixel(kLine0InPlan.x(), kLine0InPlan.y()), kRed);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Answered Нет, the question before it changes nothing of the command.
TEST_F(FileCommandsTest, ShowAllLinesAnsweredНетDropsUnsavedTyping)
{
    user.Choose(Control::kNew);
    user.TypeInEditor(kLine0);
    // Saving here leaves the second line as the one unsaved change, so the file and the editor
    // differ by exactly that line.
    user.Choose(Control::kSave);
    user.TypeInEditor(u"\n"_s + kLine1);
    dialogs.threeWayAnswers.push_back(Answer::No);

    user.Choose(Control::kShowAllLines);

    EXPECT_EQ(dialogs.threeWayQuestions.size(), 1u);
    EXPECT_EQ(user.Editor()->toPlainText(), kLine0);
    // Reading the second line would have put 20 here.
    EXPECT_EQ(form->model().Xk[1], 0);
    EXPECT_EQ(user.Pixel(kLine0InPlan.x(), kLine0InPlan.y()), kRed);
    EXPECT_EQ(user.Pixel(kLine1InSideView.x(), kLine1InSideView.y()), kBlue);
}

TEST_F(FileCommandsTest, OpenFillsEditorAndRereadsTheModelWithoutDrawing)
{
    const QString path = Path(u"a.txt"_s);
    WriteBytes(path, (kLine0 + "\r\n" + kLine1 + "\r\n").toUtf8());
    // QImage shares its pixels until one side is written to, so this copy keeps the old picture
    // even if the window paints afterwards.
    const QImage before = user.Picture();

    OpenScripted(path);

    EXPECT_EQ(user.StatusText(), path);
    // The file's final line break survives as an empty last row.
    EXPECT_EQ(user.Editor()->toPlainText(), kLine0 + "\n" + kLine1 + "\n");
    EXPECT_EQ(form->model().Xn[0], 40);
    EXPECT_EQ(form->model().Yk[1], 40);
    EXPECT_EQ(user.Box(1)->text(), u"40"_s);
    EXPECT_EQ(user.Picture(), before);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FileCommandsTest, OpenThenCancelReloadsTheCurrentFile)
{
    const QString path = Path(u"a.txt"_s);
    WriteBytes(path, kLine0.toUtf8());
    OpenScripted(path);
    user.TypeInEditor(u"\n"_s + kLine1);
    // Changes the model without touching the file, so the 40 expected below can come only from
    // reading the file again.
    TypeIntoBox(1, u"77"_s);
    ASSERT_EQ(form->model().Xn[0], 77);
    // Answers the question about the unsaved line. No path is queued for the file dialog, and that
    // stands for Cancel.
    dialogs.threeWayAnswers.push_back(Answer::No);

    user.Choose(Control::kOpen);

    // One dialog from OpenScripted and one from the cancelled command.
    EXPECT_EQ(dialogs.fileDialogs.size(), 2u);
    EXPECT_EQ(user.StatusText(), path);
    EXPECT_EQ(user.Editor()->toPlainText(), kLine0);
    EXPECT_EQ(form->model().Xn[0], 40);
    EXPECT_EQ(user.Box(1)->text(), u"40"_s);
    EXPECT_TRUE(dialogs.messages.empty());
}

// A state of noname.txt before the command. Missing and empty are separate cases because the
// command could treat them differently, though neither may lead to a question.
struct NonameState {
    const char* label;
    std::optional<QByteArray> bytes; // nothing: no noname.txt
    bool asked;
};

// GoogleTest finds this by argument type and prints the label in failure reports instead of the
// raw bytes of the object.
void PrintTo(const NonameState& state, std::ostream* out)
{
    *out << state.label;
}

class NewQuestionTest : public FileCommandsTest, public ::testing::WithParamInterface<NonameState> {};

// Answered Нет, or never asked: the model saved in noname.txt must survive.
TEST_P(NewQuestionTest, AsksBeforeEmptyingAModelSavedAsNoname)
{
    const NonameState& state = GetParam();
    const QString noname = Path(u"noname.txt"_s);
    // An empty byte array still creates the file; without a value no file is made.
    if (state.bytes)
        WriteBytes(noname, *state.bytes);
    const QString path = Path(u"a.txt"_s);
    WriteBytes(path, kLine0.toUtf8());
    OpenScripted(path);
    // Unsaved typing, so the refused case can show that the editor's text survives as well as
    // noname.txt.
    user.TypeInEditor(u"\n"_s + kLine1);
    dialogs.threeWayAnswers.push_back(Answer::No);

    user.Choose(Control::kNew);

    // No yes/no answer is queued, so the case that asks counts on the scripted dialogs answering
    // Нет by themselves.
    EXPECT_EQ(dialogs.questions.size(), state.asked ? 1u : 0u);
    if (state.asked) {
        // Нет: the command ends with nothing changed.
        EXPECT_EQ(ReadBytes(noname), *state.bytes);
        EXPECT_EQ(user.Editor()->toPlainText(), kLine0 + "\n" + kLine1);
        EXPECT_EQ(user.StatusText(), path);
        EXPECT_EQ(currentFileName, path.toStdString());
    } else {
        EXPECT_EQ(ReadBytes(noname), QByteArray());
        EXPECT_EQ(user.Editor()->toPlainText(), QString());
        EXPECT_EQ(user.StatusText(), u"noname.txt"_s);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// The labels become part of the test names, where GoogleTest accepts letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Noname, NewQuestionTest,
                         ::testing::Values(NonameState{"HoldingAModel", kLine0.toUtf8(), true},
                                           NonameState{"Empty", QByteArray(), false},
                                           NonameState{"Missing", std::nullopt, false}),
                         [](const auto& param) { return std::string(param.param.label); });

// A way for loading to fail, with the message expected for it. The message is built from the path,
// which is known only once the test has its folder.
struct UnloadableFile {
    const char* label;
    // Makes the file at the path; returns the message's text.
    std::function<QString(const QString& path)> make;
};

void PrintTo(const UnloadableFile& file, std::ostream* out)
{
    *out << file.label;
}

class OpenFailureTest : public FileCommandsTest, public ::testing::WithParamInterface<UnloadableFile> {};

// A file that cannot be loaded leaves the name, the editor and its encoding
// as they were, so "Сохранить" cannot write the empty editor over it.
TEST_P(OpenFailureTest, ChangesNothingAndSaveKeepsTheFileThatFailed)
{
    // A Windows-1251 model, so a lost encoding would show in the saved bytes.
    const QByteArray current = " 0 40 10  0  0 10  0\r\n\xcf\xf0\xe8\xec\xe5\xf0";
    const QString path = Path(u"current.txt"_s);
    WriteBytes(path, current);
    OpenScripted(path);
    // The word is no number: the reader's message is not what this is about.
    dialogs.messages.clear();
    // Taken after decoding, so the later comparison covers the Cyrillic word as the editor shows
    // it.
    const QString text = user.Editor()->toPlainText();
    const QString failing = Path(u"failing.txt"_s);
    const QString message = GetParam().make(failing);
    // A missing file and a folder have no bytes to compare, so the empty array is a placeholder
    // the last check skips.
    const QByteArray failingBytes = QFileInfo(failing).isFile() ? ReadBytes(failing) : QByteArray();

    OpenScripted(failing);

    ExpectOnlyMessage(kApplicationTitle, message, MessageIcon::Error);
    EXPECT_EQ(currentFileName, path.toStdString());
    EXPECT_EQ(user.StatusText(), path);
    EXPECT_EQ(user.Editor()->toPlainText(), text);

    // With the name unchanged, this writes to current.txt. Equal bytes then prove that the name,
    // the text and the encoding all outlived the failed open.
    user.Choose(Control::kSave);
    EXPECT_EQ(ReadBytes(path), current);
    if (QFileInfo(failing).isFile()) {
        // Had the failed open taken over the name, the save would have overwritten this file.
        EXPECT_EQ(ReadBytes(failing), failingBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenFailureTest,
    ::testing::Values(UnloadableFile{"Missing", [](const QString& path) { return "Cannot open file " + path + "."; }},
                      UnloadableFile{"Folder",
                                     [](const QString& path) {
                                         // The path exists but is a folder, so a check for
                                         // existence alone would let it through.
                                         QDir().mkdir(path);
                                         return "Cannot open file " + path + ".";
                                     }},
                      UnloadableFile{"TooLargeForTheEditor",
                                     [](const QString& path) {
                                         QFile file(path);
                                         (void)file.open(QIODevice::WriteOnly);
                                         // 1,048,577 spaces, one byte more than 1 MiB. The file is
                                         // flushed and closed when it goes out of scope at the end
                                         // of the lambda, before the test opens it.
                                         file.write(QByteArray(1024 * 1024 + 1, ' '));
                                         return u"Text exceeds memo capacity."_s;
                                     }}),
    [](const auto& param) { return std::string(param.param.label); });

TEST_F(FileCommandsTest, SaveAsThenShowAllLinesReadsTheNewPath)
{
    user.Choose(Control::kNew);
    user.TypeInEditor(kLine0);
    const QString path = Path(u"b.txt"_s);
    dialogs.fileAnswers.push_back(path);

    user.Choose(Control::kSaveAs);
    EXPECT_EQ(user.StatusText(), path);
    EXPECT_EQ(ReadBytes(path), kLine0.toUtf8());
    // Still as empty as the New command left it, so a line drawn below can only have been read
    // from b.txt.
    EXPECT_EQ(ReadBytes(Path(u"noname.txt"_s)), QByteArray());

    user.Choose(Control::kShowAllLines);
    EXPECT_EQ(form->model().Xn[0], 40);
    EXPECT_EQ(user.Pixel(kLine0InPlan.x(), kLine0InPlan.y()), kRed);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(FileCommandsTest, FileDialogsOfferTextFilesFirstThenAllFiles)
{
    // No answers are queued, so both dialogs are cancelled. A cancelled Open reloads the current
    // file, which therefore has to exist.
    WriteBytes(Path(u"noname.txt"_s), QByteArray());
    user.Choose(Control::kOpen);
    user.Choose(Control::kSaveAs);

    ASSERT_EQ(dialogs.fileDialogs.size(), 2u);
    for (const FileDialogOptions& options : dialogs.fileDialogs) {
        EXPECT_EQ(options.nameFilters, QStringList({u"текстовый файл (txt) (*.txt)"_s, u"все файлы (*)"_s}));
        EXPECT_EQ(options.defaultSuffix, u"txt"_s);
        EXPECT_EQ(options.initialName, u"*.txt"_s);
    }
}

TEST_F(FileCommandsTest, ShowAllLinesOnAMissingFileDrawsTheErasedModelThenReports)
{
    // Gives the model a value that the failed command must erase; it is checked for 0 at the end.
    TypeIntoBox(1, u"77"_s);
    ASSERT_EQ(form->model().Xn[0], 77);

    user.Choose(Control::kShowAllLines);

    EXPECT_EQ(user.Pixel(450, 200), kBlue);
    EXPECT_EQ(user.Pixel(400, 150), kBlue);
    EXPECT_EQ(user.CountPixels(kRed), 0);
    // Sampled near the bottom left corner, away from the axes and titles, as the colour of an
    // untouched pixel.
    const QRgb background = user.Pixel(5, user.Picture().height() - 5);
    const QImage title = user.Picture().copy(400, 90, 40, 16);
    bool titleDrawn = false;
    // One pixel that differs from the background is enough, so the check does not depend on the
    // font or its smoothing.
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x)
            titleDrawn |= title.pixel(x, y) != background;
    EXPECT_TRUE(titleDrawn);
    ExpectOnlyMessage(u"Лаб.раб.№1"_s, CannotOpen(u"noname.txt"_s), MessageIcon::Error);
    EXPECT_EQ(form->model().Xn[0], 0);
}

TEST_F(FileCommandsTest, BadNumberIsReportedAndShowAllLinesGoesOn)
{
    // In the second group 1 and 2 are read as N and Xn, then the letter stops the reader. The
    // first group is complete and must still be drawn.
    WriteBytes(Path(u"noname.txt"_s), (kLine0 + "\r\n 1  2  x  0  0  0  0\r\n").toUtf8());
    user.Selector()->setValue(3);

    user.Choose(Control::kShowAllLines);

    ExpectOnlyMessage(u"Ошибка"_s, u"Проблема с вводом строк из 7 чисел типа Integer\n из исходного файла."_s,
                      MessageIcon::Error);
    EXPECT_EQ(user.Pixel(kLine0InPlan.x(), kLine0InPlan.y()), kRed);
    EXPECT_EQ(user.Selector()->value(), 0);
    EXPECT_EQ(user.Box(1)->text(), u"40"_s);
    // N and Xn were read before the letter.
    EXPECT_EQ(user.Find<QLabel>(Control::kScanResultLabel)->text(), u"2"_s);
}

TEST_F(FileCommandsTest, MoreThanFiftyGroupsWarnsAndKeepsTheFirstFifty)
{
    QByteArray groups;
    // Runs from 0 to 50, which makes 51 groups, one too many. The end's x repeats the line number,
    // so each stored line can be told from the others.
    for (int line = 0; line <= 50; ++line)
        groups += QByteArray::number(line) + " 1 1 1 " + QByteArray::number(line) + " 2 2\r\n";
    WriteBytes(Path(u"noname.txt"_s), groups);

    user.Choose(Control::kShowAllLines);

    ExpectOnlyMessage(u"Ошибка"_s, u"В файле больше 50 линий: прочитаны первые 50."_s, MessageIcon::Warning);
    // The last line kept is number 49; the group numbered 50 is the one left out.
    EXPECT_EQ(form->model().Xk[49], 49);
}

TEST_F(FileCommandsTest, FailedSaveReportsAndLeavesTheOldFileAlone)
{
    const QString path = Path(u"a.txt"_s);
    WriteBytes(path, kLine0.toUtf8());
    OpenScripted(path);
    user.TypeInEditor(u"\n"_s + kLine1);
    // The folder does not exist, so the file cannot be created there.
    const QString unreachable = Path(u"no such folder/b.txt"_s);
    dialogs.fileAnswers.push_back(unreachable);

    user.Choose(Control::kSaveAs);

    ExpectOnlyMessage(kApplicationTitle, "Cannot create file " + unreachable + ".", MessageIcon::Error);
    EXPECT_EQ(ReadBytes(path), kLine0.toUtf8());
    EXPECT_FALSE(QFile::exists(unreachable));
    // The new name is not adopted when the save fails, so a later save still goes to a.txt.
    EXPECT_EQ(user.StatusText(), path);
}

// A model in a folder that takes no new file is saved in place. On a full
// disk the space for the new text is not there: the save says so, the model
// stays as it was, and the text stays in the editor. An empty model has no
// block of its own that the text could go into.
TEST_F(FileCommandsTest, SaveInPlaceOnAFullDiskKeepsTheModelAndSaysWhy)
{
    SmallFileSystem disk;
    // Mount returns a reason when it cannot provide the small disk, and the test is then skipped
    // rather than failed.
    if (const std::string why = disk.Mount(64); !why.empty())
        GTEST_SKIP() << why;
    const QString path = disk.Path(u"model.txt"_s);
    // The file has to be made before the disk is filled and before new files are refused.
    WriteBytes(path, QByteArray());
    ASSERT_TRUE(disk.Fill());
    // Without new files the save cannot write a copy beside the model and swap it in, so it has to
    // take the in-place path.
    ASSERT_TRUE(disk.RefuseNewFiles());
    OpenScripted(path);
    user.TypeInEditor(kLine0);

    user.Choose(Control::kSave);

    ExpectOnlyMessage(kApplicationTitle,
                      "Cannot create file " + path
                          + u". Место для нового текста не выделено (нет места на устройстве); файл не изменён."_s,
                      MessageIcon::Error);
    EXPECT_EQ(ReadBytes(path), QByteArray());
    EXPECT_EQ(user.Editor()->toPlainText(), kLine0);
}

TEST_F(FileCommandsTest, Windows1251BytesSurviveOpenAndSave)
{
    // "Пример" in Windows-1251, a no-break space, and the one unassigned byte.
    const QByteArray bytes = " 0 40 10  0  0 10  0\r\n\xcf\xf0\xe8\xec\xe5\xf0\xa0\x98\r\n";
    const QString path = Path(u"old.txt"_s);
    WriteBytes(path, bytes);

    OpenScripted(path);
    EXPECT_TRUE(user.Editor()->toPlainText().contains(u"Пример"_s));
    // Nothing was edited, so every byte must come back as it was, including the one that stands
    // for no character.
    user.Choose(Control::kSave);

    EXPECT_EQ(ReadBytes(path), bytes);
}

} // namespace

namespace {

// The last line of a message that selects the mistake.
const QString kFixIt = u"\nИсправьте число и сохраните файл (Ctrl+S)."_s;

// A faulty model file with the text the editor should select and the details the message should
// carry. Both are empty when no place can be named.
struct MistakeCase {
    const char* label;
    QByteArray file;
    QString selected; // empty: nothing selected, no place named
    QString details;
};

void PrintTo(const MistakeCase& c, std::ostream* out)
{
    *out << c.label;
}

class MistakeTest : public FileCommandsTest, public ::testing::WithParamInterface<MistakeCase> {};

// After the reader's message the editor shows the mistake itself.
TEST_P(MistakeTest, EditorSelectsTheOffendingTextAfterTheMessage)
{
    const MistakeCase& c = GetParam();
    WriteBytes(Path(u"noname.txt"_s), c.file);
    // A widget has keyboard focus only while its window is active, so the focus check below
    // depends on this wait.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Hidden at the start, so finding it visible later proves that the mistake brought it up.
    ASSERT_FALSE(user.Shown(Control::kEditor));
    // While the box is up, nothing is selected yet.
    QString selectedDuringMessage = u"<no message>"_s;
    dialogs.afterMessage = [&] { selectedDuringMessage = user.Editor()->textCursor().selectedText(); };

    user.Choose(Control::kShowAllLines);

    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].details, c.details);
    // The callback must have run to replace the marker text, so an empty string here means the box
    // came up and nothing was selected at that moment.
    EXPECT_EQ(selectedDuringMessage, QString());
    EXPECT_EQ(user.Editor()->textCursor().selectedText(), c.selected);
    if (!c.selected.isEmpty()) {
        EXPECT_TRUE(user.Find(Control::kEditor)->isVisible());
        EXPECT_TRUE(user.Editor()->hasFocus());
        // Scrolled so the selection is in view.
        const QRect cursor = user.Editor()->cursorRect();
        // Overlap is enough: the cursor's rectangle may be partly cut off at the edge of the view.
        EXPECT_TRUE(user.Editor()->viewport()->rect().intersects(cursor));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Problems, MistakeTest,
    ::testing::Values(MistakeCase{"NotAWholeNumber", "0 1 2 3 4 5 6\r\n1 1 2 3 4 5 6\r\n2 1 2 3 1.5 5 6\r\n", u"1.5"_s,
                                  u"Строка 3, позиция 9: «1.5»"_s + kFixIt},
                      MistakeCase{"GroupBreaksOff", "0 1 2 3 4 5 6\r\n1 1 2", u"1 1 2"_s,
                                  u"Строка 2, позиция 1: «1 1 2»"_s + kFixIt},
                      // Far down the file, so the editor must scroll to it.
                      // The short line put the groups out of step; the file ends
                      // inside the next line's group.
                      MistakeCase{"LineWithSixNumbers", "0 1 2 3 4 5\r\n1 1 2 3 4 5 6\r\n", u"0 1 2 3 4 5"_s,
                                  u"Строка 1: 6 чисел вместо 7"_s + kFixIt},
                      MistakeCase{"AfterTheFiftiethGroup", NumberedGroups(50) + "77 1 2 3 4 5 6\r\n",
                                  u"77 1 2 3 4 5 6"_s, u"Строка 51, позиция 1: «77 1 2 3 4 5 6»"_s + kFixIt},
                      MistakeCase{"TooLargeForTheEditor", QByteArray(1024 * 1024 + 1, ' '), {}, {}}),
    [](const auto& param) { return std::string(param.param.label); });

} // namespace

namespace {

// Runs work on the window's thread; if it still waits on the FIFO after a few
// seconds, a writer that opens and closes its end lets it go on. False then.
bool ReturnsWithoutWaitingOn(const QString& fifo, const std::function<void()>& work)
{
    // Both flags cross threads: the window's thread sets done, the guard sets waited.
    std::atomic<bool> done = false;
    std::atomic<bool> waited = false;
    std::thread guard([&] {
        // Up to 60 naps of 50 ms give the work about three seconds; the guard leaves the loop
        // early once the work is done.
        for (int i = 0; i < 60 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const QByteArray name = QFile::encodeName(fifo);
        // Repeated until the work returns, since it may open the FIFO more than once and block
        // each time.
        while (!done) {
            waited = true;
            // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody reads, so the
            // guard cannot hang itself. When a reader is waiting, the open releases it and the
            // close gives it end of file.
            const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                ::close(writer);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // Runs on the calling thread, because Qt widgets may be used only from the GUI thread; the
    // helper thread touches nothing but the FIFO.
    work();
    // Must be set before the join, or the guard would loop for good and the join would never
    // return.
    done = true;
    guard.join();
    return !waited;
}

// A FIFO is no model file: the window must not wait on it, and the student's
// unsaved text is not lost to a hang.
TEST_F(FileCommandsTest, AFifoAsNonameOrChosenInOpenIsReportedWithoutWaiting)
{
    const QString fifo = Path(u"noname.txt"_s);
    ASSERT_TRUE(Fifo::Make(fifo));
    user.OpenEditor();
    user.TypeInEditor(kLine0);
    // One answer for each command: the first one fails and leaves the typing unsaved, so the
    // second has to ask again.
    dialogs.threeWayAnswers = {Answer::No, Answer::No};

    EXPECT_TRUE(ReturnsWithoutWaitingOn(fifo, [&] { user.Choose(Control::kShowAllLines); }));
    ExpectOnlyMessage(kApplicationTitle, CannotOpen(u"noname.txt"_s), MessageIcon::Error);
    // Нет gives up the typing only if a file takes its place; here none could be loaded, so the
    // text stays.
    EXPECT_EQ(user.Editor()->toPlainText(), kLine0);

    // ExpectOnlyMessage demands exactly one recorded message, so the first one is cleared away.
    dialogs.messages.clear();
    EXPECT_TRUE(ReturnsWithoutWaitingOn(fifo, [&] { OpenScripted(fifo); }));
    // The message names the file as it was given: the full path from the dialog here, the bare
    // default name above.
    ExpectOnlyMessage(kApplicationTitle, CannotOpen(fifo), MessageIcon::Error);
    EXPECT_EQ(user.Editor()->toPlainText(), kLine0);
}

// Saved by an older Windows editor: a byte order mark before the model.
TEST_F(FileCommandsTest, AUtf8FileWithAByteOrderMarkReadsCleanAndKeepsItsBytes)
{
    const QByteArray bytes = "\xef\xbb\xbf" + kLine0.toUtf8() + "\r\n" + kLine1.toUtf8();
    const QString path = Path(u"bom.txt"_s);
    WriteBytes(path, bytes);

    OpenScripted(path);
    // Reads the file a second time, for the model, so the mark has to be skipped there as well as
    // in the editor.
    user.Choose(Control::kShowAllLines);

    EXPECT_TRUE(dialogs.messages.empty());
    // An exact match, so a mark left in front of the first number would fail it.
    EXPECT_EQ(user.Editor()->toPlainText(), kLine0 + u'\n' + kLine1);
    EXPECT_EQ(user.Pixel(kLine0InPlan.x(), kLine0InPlan.y()), kRed);
    user.Choose(Control::kSave);
    // The mark is hidden from the editor's text but written back in front of it.
    EXPECT_EQ(ReadBytes(path), bytes);
}

} // namespace
