// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of every test executable, built once for each kind of Qt
// application a layer needs: widgets for the windows and the tool that shares
// their look, a GUI application for pictures, Qt Core alone for the rest.
#if defined(WIREFRAME_TEST_WIDGETS)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(WIREFRAME_TEST_GUI)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The tests draw off screen unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
