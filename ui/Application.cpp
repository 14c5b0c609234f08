// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "CurrentFileName.h"
#include "Icons.h"
#include "MainWindow.h"
#include "QtUserDialogs.h"
#include "ReportError.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Sets up the Qt application, its Russian translation and its icon, then runs the main window
// until the event loop ends. The result is the event loop's exit code, or 1 when a std::exception
// reaches this function and has been reported.
int RunApplication(int argc, char* argv[])
{
    currentFileName = kDefaultFileName;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wireframe-lab"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.wireframe_lab.WireframeLab"));

    // Qt's own dialogs and buttons speak Russian like the rest of the program.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QApplication::setWindowIcon(ProgramIcon(QStringLiteral("wireframe-lab")));

    // Lives outside the try block, so the handler can still show a message through it after
    // unwinding has destroyed the window.
    QtUserDialogs dialogs;
    try {
        MainWindow window(dialogs);
        window.show();
        return QApplication::exec();
    } catch (const std::exception& error) {
        ReportError(dialogs, nullptr, QString::fromStdString(error.what()));
        return 1;
    }
}
