// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The least Qt main window that looks like wireframe-lab's from outside: same
// size, a menu bar and a status bar, nothing else. Start-up time and peak
// memory of wireframe-lab are judged against this.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare-window"));
    // An empty menu bar has no height; one menu makes it show as the real one does.
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    window.statusBar()->setFixedHeight(19);
    window.resize(632, 453);
    window.show();
    return QApplication::exec();
}
