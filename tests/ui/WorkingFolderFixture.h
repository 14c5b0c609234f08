/*
 * Gives a test a main window built over scripted dialogs in a temporary folder, with helpers to
 * drive it and read back the result. SetUp changes two things the whole process shares, the
 * current directory and currentFileName, before it builds the window, and TearDown puts them back.
 * Widgets and actions are looked up by object name, while drawings are read as pixels and message
 * boxes from what the dialogs recorded.
 */
#pragma once

#include "CurrentFileName.h"
#include "DrawingArea.h"
#include "QStringPrinter.h"
#include "ScriptedDialogs.h"
#include "MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// The main window working in a fresh, empty working folder of its own, since
// "noname.txt" and "demo1.txt" are found there. Shown, so that the drawing
// area has its real size.
class WorkingFolderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        currentFileName = kDefaultFileName;
        form = std::make_unique<MainWindow>(dialogs);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override
    {
        // The window is destroyed while its folder is still the current one; the folder is removed
        // later, with the fixture's members, when the process has left it.
        form.reset();
        QDir::setCurrent(previousFolder);
        // Other window tests start from the name the program starts with.
        currentFileName = kDefaultFileName;
    }

    QString Path(const QString& name) const { return folder.filePath(name); }

    // An unreadable file gives a marker text, so that a comparison fails visibly instead of
    // passing for an empty file.
    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "<cannot read>";
        return file.readAll();
    }

    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A failed ASSERT leaves this helper but not the test that called it, which goes on with its
    // next statement.
    void Trigger(const char* action) const
    {
        auto* found = form->findChild<QAction*>(action);
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }

    void Click(const char* button) const
    {
        auto* found = form->findChild<QToolButton*>(button);
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }

    template <typename T>
    T* Child(const char* name) const
    {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QPlainTextEdit* Memo() const { return Child<QPlainTextEdit>("Memo1"); }
    QString StatusText() const { return Child<QLabel>("StatusBar1Text")->text(); }
    QImage Picture() const { return Child<DrawingArea>("DrawingArea")->Image(); }

    // Types at the end of the editor, one key at a time; "\n" is the Return key.
    void Type(const QString& text) const
    {
        QPlainTextEdit* memo = Memo();
        memo->moveCursor(QTextCursor::End);
        // "1\n" splits into "1" and an empty piece: the key 1, then Return, then nothing more.
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(memo, Qt::Key_Return);
            QTest::keyClicks(memo, lines[i]);
        }
    }

    QRgb Pixel(int x, int y) const { return Picture().pixel(x, y); }

    int CountPixels(QRgb colour) const
    {
        const QImage picture = Picture();
        int count = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                count += picture.pixel(x, y) == colour;
        return count;
    }

    void ExpectOnlyMessage(const QString& title, const QString& text, MessageIcon icon) const
    {
        // The count is asserted first, so that messages[0] is not read from an empty list.
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, title);
        EXPECT_EQ(dialogs.messages[0].text, text);
        EXPECT_EQ(dialogs.messages[0].icon, icon);
    }

    // qRgb sets alpha to 255, so a pixel matches in CountPixels when it is opaque as well as of
    // this colour.
    static constexpr QRgb kRed = qRgb(255, 0, 0);
    static constexpr QRgb kBlue = qRgb(0, 0, 255);

    QTemporaryDir folder;
    QString previousFolder;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form;
};
