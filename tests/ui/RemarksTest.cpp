// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlNames.h"
#include "WindowTest.h"

#include <QDockWidget>
#include <QListWidget>

using namespace Qt::StringLiterals;

namespace {

// A short line and a long one: the reader takes fourteen numbers as two
// groups without a word, and draws two lines that are neither.
const QByteArray kShortAndLong = " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40\r\n 2 20 40  0 40 10  0 7\r\n";

// Looks the panel and its list up at each call, because neither need exist before there is a
// remark to show.
class RemarksTest : public WindowTest {
protected:
    void Open(const QByteArray& bytes)
    {
        // The file is written and the answer queued before the command, which asks for the name
        // and reads the file at once.
        WriteBytes(Path(u"a.txt"_s), bytes);
        dialogs.fileAnswers.push_back(Path(u"a.txt"_s));
        user.Choose(Control::kOpen);
    }

    QDockWidget* Panel() const { return form->findChild<QDockWidget*>(Control::kRemarksPanel); }
    QListWidget* List() const { return form->findChild<QListWidget*>(Control::kRemarksList); }
    // Gives the rows the student can see: a panel that is missing or hidden yields an empty list,
    // even if old rows are still in it.
    QStringList Shown() const
    {
        QStringList rows;
        if (Panel() && Panel()->isVisible())
            for (int i = 0; i < List()->count(); ++i)
                rows << List()->item(i)->text();
        return rows;
    }
};

TEST_F(RemarksTest, LinesWithOtherThanSevenNumbersAreListedUnderTheEditor)
{
    // Measured before the panel appears, to show later that it took no height from the picture.
    const int areaHeight = user.Area()->height();
    Open(kShortAndLong);

    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->windowTitle(), u"Замечания"_s);
    // Lines are counted from 1. The second holds 6 numbers and the third 8, which together make
    // the 14 of two full groups.
    EXPECT_EQ(Shown(), QStringList({u"Строка 2: 6 чисел вместо 7"_s, u"Строка 3: 8 чисел вместо 7"_s}));
    // The window made room for them: the picture keeps its place and size.
    EXPECT_EQ(user.Area()->height(), areaHeight);
    EXPECT_GT(Panel()->geometry().top(), user.Area()->geometry().bottom());
    // The reader found nothing it could not read.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(RemarksTest, AClickSelectsTheRemarksTextInTheEditor)
{
    Open(kShortAndLong);
    ASSERT_EQ(Shown().size(), 2);
    // The editor must be closed at first, so that the click has to open it as well as select in
    // it.
    ASSERT_FALSE(user.Shown(Control::kEditor));
    // Keyboard focus, checked at the end, exists only in an active window.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    QListWidget* list = List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());

    EXPECT_TRUE(user.Shown(Control::kEditor));
    // The selection starts at the first number, without the space before it.
    EXPECT_EQ(user.Editor()->textCursor().selectedText(), u" 2 20 40  0 40 10  0 7"_s.trimmed());
    EXPECT_TRUE(user.Editor()->hasFocus());
}

TEST_F(RemarksTest, MendedTextLeavesNoRemarkAndTheWindowItsSize)
{
    const QSize before = form->size();
    Open(kShortAndLong);
    ASSERT_FALSE(Shown().isEmpty());

    QPlainTextEdit* editor = user.Editor();
    QTextCursor cursor(editor->document());
    cursor.movePosition(QTextCursor::NextBlock);
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(cursor);
    QTest::keyClicks(editor, u"  0"_s);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Shown().size() == 1; }, 2000)) << qPrintable(Shown().join(u'|'));
    cursor.movePosition(QTextCursor::NextBlock);
    cursor.movePosition(QTextCursor::EndOfBlock);
    editor->setTextCursor(cursor);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Backspace);

    EXPECT_TRUE(QTest::qWaitFor([&] { return Panel()->isHidden(); }, 2000)) << qPrintable(Shown().join(u'|'));
    // The height added for the panel must be given back once it hides.
    EXPECT_EQ(form->size(), before);
}

TEST_F(RemarksTest, ACleanModelShowsNoList)
{
    Open(" 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n");
    // Gives a delayed check of the text time to run, so that a remark that came late would still
    // be seen.
    QTest::qWait(400);
    EXPECT_TRUE(Panel() == nullptr || Panel()->isHidden());
}

} // namespace
