// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowTest.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

// The editor's rows for a text of one line, after the student resized the
// window, as the rows a paint shows.
class EditorWrapTest : public WindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        user.OpenEditor();
    }

    // Where each row of the first line starts, in characters.
    QList<int> RowStarts(const QString& text) const
    {
        QPlainTextEdit* editor = user.Editor();
        editor->setPlainText(text);
        editor->repaint();
        const QTextBlock block = editor->document()->firstBlock();
        (void)editor->document()->documentLayout()->blockBoundingRect(block);
        QList<int> starts;
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            starts << block.layout()->lineAt(i).textStart();
        return starts;
    }

    int HorizontalScrollRange() const
    {
        QCoreApplication::processEvents();
        return user.Editor()->horizontalScrollBar()->maximum();
    }
};

TEST_F(EditorWrapTest, RowsBreakAtWhiteSpaceNeverInsideANumber)
{
    QString text;
    for (int i = 0; i < 60; ++i)
        text += u" 99999 999999 -12 100"_s;
    const QList<int> starts = RowStarts(text);
    ASSERT_GT(starts.size(), 10);
    for (const int start : starts)
        EXPECT_TRUE(start == 0 || text[start - 1].isSpace()) << start << ": " << qPrintable(text.mid(start - 3, 8));
}

TEST_F(EditorWrapTest, OnlyARunOfMoreThanAThousandCharactersIsBrokenAnywhere)
{
    const QString fits = QString(1000, u'7');
    EXPECT_EQ(RowStarts(u"1 "_s + fits + u" 2"_s), QList<int>({0, 2, 1003}));

    const QString longer = QString(1001, u'7');
    const QList<int> starts = RowStarts(u"1 "_s + longer);
    EXPECT_GT(starts.size(), 10);
    EXPECT_EQ(HorizontalScrollRange(), 0);
}

// Typing into such a line and resizing the editor keep it broken anywhere.
TEST_F(EditorWrapTest, ALongRunStaysBrokenAfterTypingAndResizing)
{
    QPlainTextEdit* editor = user.Editor();
    editor->setPlainText(QString(300000, u'5'));
    editor->setFocus();
    editor->moveCursor(QTextCursor::Start);
    QTest::keyClick(editor, Qt::Key_4);
    QCoreApplication::processEvents();
    const QTextBlock block = editor->document()->firstBlock();
    EXPECT_GT(block.layout()->lineCount(), 100);
    EXPECT_EQ(HorizontalScrollRange(), 0);

    form->resize(form->width() + 40, form->height());
    editor->resize(editor->width() + 40, editor->height());
    editor->repaint();
    EXPECT_GT(editor->document()->firstBlock().layout()->lineCount(), 100);
    EXPECT_EQ(HorizontalScrollRange(), 0);
}

// What lets the cursor blink in a model typed on one line without laying
// the whole line out again and looking through it for its direction; the
// time it saves is measured by bench/editor_bench.
TEST_F(EditorWrapTest, ALongLineKeepsItsLayoutAndReadsLeftToRight)
{
    QString numbers;
    while (numbers.size() < 100000)
        numbers += u" 7 40 10 99 12 10 100"_s;
    RowStarts(numbers);
    const QTextBlock block = user.Editor()->document()->firstBlock();
    EXPECT_TRUE(block.layout()->cacheEnabled());
    EXPECT_EQ(block.layout()->textOption().textDirection(), Qt::LeftToRight);
    // A short line is laid out again cheaply and need not be kept.
    RowStarts(u" 0 40 10  0  0 10  0"_s);
    EXPECT_FALSE(user.Editor()->document()->firstBlock().layout()->cacheEnabled());
}

} // namespace
