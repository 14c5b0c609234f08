// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CurrentFileName.h"
#include "FileBytes.h"
#include "MainWindow.h"
#include "QStringPrinter.h"
#include "ScriptedDialogs.h"
#include "WindowUser.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The main window, shown, working in a fresh, empty working folder of its
// own (where "noname.txt" and "demo1.txt" are found), with scripted dialogs
// and a user who works it.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
        currentFileName = kDefaultFileName;
        form = std::make_unique<MainWindow>(dialogs);
        user.Use(*form);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override
    {
        form.reset();
        QDir::setCurrent(previousFolder);
        // Other window tests start from the name the program starts with.
        currentFileName = kDefaultFileName;
    }

    QString Path(const QString& name) const { return folder.filePath(name); }

    void ExpectOnlyMessage(const QString& title, const QString& text, MessageIcon icon) const
    {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].title, title);
        EXPECT_EQ(dialogs.messages[0].text, text);
        EXPECT_EQ(dialogs.messages[0].icon, icon);
    }

    static constexpr QRgb kRed = qRgb(255, 0, 0);
    static constexpr QRgb kGreen = qRgb(0, 128, 0);
    static constexpr QRgb kBlue = qRgb(0, 0, 255);

    QTemporaryDir folder;
    QString previousFolder;
    ScriptedDialogs dialogs;
    std::unique_ptr<MainWindow> form;
    WindowUser user;
};
