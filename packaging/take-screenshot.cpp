// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: the screenshot of the main window that the AppStream metadata
// shows, the window as a student sees it after pressing Demo. It is drawn off
// screen, so the build needs no display.
//   take-screenshot DEMO1.txt OUTPUT.png

#include "CurrentFileName.h"
#include "MainWindow.h"
#include "UserDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

// Demo asks nothing; any message means the picture would not show the demo.
class NoDialogs : public UserDialogs {
public:
    void ShowMessage(QWidget*, const QString& title, const QString& text, MessageIcon, const QString&) override
    {
        std::fprintf(stderr, "take-screenshot: the window said \"%s: %s\"\n", qPrintable(title), qPrintable(text));
        failed = true;
    }
    bool AskYesNo(QWidget*, const QString&, const QString& question) override
    {
        std::fprintf(stderr, "take-screenshot: the window asked \"%s\"\n", qPrintable(question));
        failed = true;
        return false;
    }
    Answer AskYesNoCancel(QWidget*, const QString&, const QString& question) override
    {
        std::fprintf(stderr, "take-screenshot: the window asked \"%s\"\n", qPrintable(question));
        failed = true;
        return Answer::Cancel;
    }
    std::optional<QString> ChooseFileToOpen(QWidget*, const FileDialogOptions&) override
    {
        failed = true;
        return std::nullopt;
    }
    std::optional<QString> ChooseFileToSave(QWidget*, const FileDialogOptions&) override
    {
        failed = true;
        return std::nullopt;
    }
    bool SetUpPrinter(QWidget*, QPrinter&, const QString&) override
    {
        failed = true;
        return false;
    }

    bool failed = false;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DEMO1.txt OUTPUT.png\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wireframe-lab"));
    const QString demo = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString output = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();

    // Demo reads demo1.txt from the working folder, as the program does in
    // the student's folder.
    QTemporaryDir folder;
    if (!folder.isValid() || !QFile::copy(demo, folder.filePath(QStringLiteral("demo1.txt")))
        || !QDir::setCurrent(folder.path())) {
        std::fprintf(stderr, "%s: cannot put %s into a working folder\n", argv[0], argv[1]);
        return 1;
    }
    currentFileName = kDefaultFileName;

    NoDialogs dialogs;
    MainWindow window(dialogs);
    window.show();
    auto* demoButton = window.findChild<QAbstractButton*>(QStringLiteral("SpeedButton7"));
    if (!demoButton) {
        std::fprintf(stderr, "%s: the window has no Demo button\n", argv[0]);
        return 1;
    }
    demoButton->click();
    QApplication::processEvents();
    if (dialogs.failed)
        return 1;

    QDir::setCurrent(QDir::rootPath()); // lets the temporary folder go
    if (!window.grab().toImage().save(output, "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
