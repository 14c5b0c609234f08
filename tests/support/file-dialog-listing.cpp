// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the program's open dialog on a folder, waits until its list has
// taken in the folder, prints each entry it shows with its type, one
// "name<TAB>type" a line, and cancels the dialog:
//   file-dialog-listing FOLDER
// A separate program, so that a dialog that waits on a file for good can be
// ended from outside without ending the tests.
#include "QtUserDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: file-dialog-listing FOLDER\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    int status = 1;
    // Queued before the dialog exists, so it runs before anything the
    // dialog's list reports from its thread.
    QTimer::singleShot(0, &app, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
        if (!model) {
            std::fprintf(stderr, "file-dialog-listing: no file dialog with a list came up\n");
            QApplication::exit(1);
            return;
        }
        QObject::connect(model, &QFileSystemModel::directoryLoaded, dialog, [&, dialog, model](const QString& path) {
            if (QDir(path).absolutePath() != folder)
                return;
            const QModelIndex parent = model->index(folder);
            for (int row = 0; row < model->rowCount(parent); ++row) {
                const QModelIndex entry = model->index(row, 0, parent);
                std::printf("%s\t%s\n", model->fileName(entry).toLocal8Bit().constData(),
                            model->type(entry).toLocal8Bit().constData());
            }
            std::fflush(stdout);
            status = 0;
            dialog->reject();
        });
    });
    QtUserDialogs dialogs;
    dialogs.ChooseFileToOpen(nullptr, {{QStringLiteral("все файлы (*)")}, {}, folder + QStringLiteral("/*"), {}});
    return status;
}
