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

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    // The tests draw off screen unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A home of the run's own, removed at its end: what Qt's file dialog
    // remembers, and what the programs the tests start (the browser among
    // them) keep in the home folder, stays out of the user's.
    const QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "cannot make a temporary home folder: %s\n", qPrintable(home.errorString()));
        return 1;
    }
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
    // Only its owner may use it, or Qt refuses it.
    const QString runtime = home.filePath(QStringLiteral(".runtime"));
    if (!QDir().mkdir(runtime)
        || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "cannot make the runtime folder %s\n", qPrintable(runtime));
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // No test talks to a D-Bus session bus: none is asked for, and none is
    // started (libdbus would launch one for an X display and leave it running).
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
