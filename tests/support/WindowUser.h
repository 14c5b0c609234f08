// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ControlNames.h"
#include "DrawingArea.h"
#include "MainWindow.h"
#include "ModelLine.h"
#include "QStringPrinter.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <ostream>

// Works the main window as a student does: mouse clicks on buttons, menu
// choices and keystrokes into the real controls, never the handlers directly.
class WindowUser {
public:
    WindowUser() = default;
    explicit WindowUser(MainWindow& form) : form_(&form) {}

    void Use(MainWindow& form) { form_ = &form; }

    // Big enough for every picture the tests look at (x up to about 500).
    void ShowWindow()
    {
        form_->resize(720, 540);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
        ASSERT_GE(Area()->width(), 640);
        ASSERT_GE(Area()->height(), 320);
    }

    template <typename T = QWidget>
    T* Find(const QString& name) const
    {
        T* found = form_ ? form_->findChild<T*>(name) : nullptr;
        EXPECT_NE(found, nullptr) << qPrintable(name);
        return found;
    }

    DrawingArea* Area() const { return Find<DrawingArea>(Control::kDrawingArea); }
    const QImage& Picture() const { return Area()->image(); }
    QRgb ButtonFace() const { return Area()->palette().color(QPalette::Button).rgb(); }

    QSpinBox* Selector() const { return Find<QSpinBox>(Control::kLineSelector); }
    QLineEdit* SelectorText() const { return Selector()->findChild<QLineEdit*>(); }
    // Edit1..Edit6.
    QLineEdit* Box(int number) const { return Find<QLineEdit>(QStringLiteral("Edit%1").arg(number)); }
    std::array<QString, 6> BoxTexts() const
    {
        std::array<QString, 6> texts;
        for (int i = 0; i < 6; ++i)
            texts[i] = Box(i + 1)->text();
        return texts;
    }
    QComboBox* ViewList() const { return Find<QComboBox>(Control::kViewList); }
    QPlainTextEdit* Editor() const { return Find<QPlainTextEdit>(Control::kEditorText); }
    QString StatusText() const { return Find<QLabel>(Control::kStatusFileName)->text(); }

    QRgb Pixel(int x, int y) const { return Picture().pixel(x, y); }

    int CountPixels(QRgb colour) const
    {
        const QImage& picture = Picture();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixel(x, y) == colour;
        return count;
    }

    void Click(const QString& button) { QTest::mouseClick(Find<QAbstractButton>(button), Qt::LeftButton); }
    void Choose(const QString& menuItem) { Find<QAction>(menuItem)->trigger(); }

    // Types at the end of the editor, one key at a time; "\n" is the Return key.
    void TypeInEditor(const QString& text) const
    {
        QPlainTextEdit* editor = Editor();
        editor->moveCursor(QTextCursor::End);
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, lines[i]);
        }
    }

    // A panel not shown yet may not be built yet either.
    bool Shown(const QString& name) const
    {
        const QWidget* panel = form_->findChild<QWidget*>(name);
        return panel && panel->isVisible();
    }

    void OpenDebugger()
    {
        if (!Shown(Control::kDebugger))
            Click(Control::kDebuggerButton);
        ASSERT_TRUE(Shown(Control::kDebugger));
    }

    void OpenEditor()
    {
        if (!Shown(Control::kEditor))
            Choose(Control::kEditorItem);
        ASSERT_TRUE(Shown(Control::kEditor));
    }

    // One key press per character, each carrying its text, as a keyboard
    // layout delivers it (QTest::keyClicks only knows Latin-1).
    static void Type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, KeyOf(c), QString(c), Qt::NoModifier);
    }

    static void SelectAll(QWidget* widget) { QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier); }

    // Selects the whole text and types over it, key by key.
    static void Retype(QWidget* widget, const QString& text)
    {
        SelectAll(widget);
        Type(widget, text);
    }

    // Selects the whole text and pastes over it: one change of the text.
    static void PasteOver(QWidget* widget, const QString& text)
    {
        QGuiApplication::clipboard()->setText(text);
        SelectAll(widget);
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    }

    static void Erase(QWidget* widget)
    {
        SelectAll(widget);
        QTest::keyClick(widget, Qt::Key_Delete);
    }

    void SelectLine(int line) { Retype(SelectorText(), QString::number(line)); }

    // Types the six coordinates of a line into the debugger's boxes.
    void EnterLine(int line, const ModelLine& values)
    {
        OpenDebugger();
        SelectLine(line);
        const std::array<std::int32_t, 6> byBox = BoxOrder(values);
        for (int i = 0; i < 6; ++i)
            Retype(Box(i + 1), QString::number(byBox[i]));
    }

    // The texts Edit1..Edit6 show for a line: start point on the left, end
    // point on the right.
    static std::array<QString, 6> BoxTextsOf(const ModelLine& line)
    {
        std::array<QString, 6> texts;
        const std::array<std::int32_t, 6> byBox = BoxOrder(line);
        for (int i = 0; i < 6; ++i)
            texts[i] = QString::number(byBox[i]);
        return texts;
    }

private:
    static std::array<std::int32_t, 6> BoxOrder(const ModelLine& l) { return {l.Xn, l.Xk, l.Yn, l.Yk, l.Zn, l.Zk}; }

    static Qt::Key KeyOf(QChar c)
    {
        if (c.isDigit())
            return Qt::Key(Qt::Key_0 + c.digitValue());
        if (c == u'-')
            return Qt::Key_Minus;
        if (c == u'+')
            return Qt::Key_Plus;
        if (c == u' ')
            return Qt::Key_Space;
        if (c.unicode() < 128 && c.isLetter())
            return Qt::Key(c.toUpper().unicode());
        return Qt::Key_unknown;
    }

    MainWindow* form_ = nullptr;
};
