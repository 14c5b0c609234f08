// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PrintedPage.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class DrawingArea;
class QAction;
class QPageLayout;
class QWidget;
class UserDialogs;
struct WireframeModel;

// The commands that take the picture shown out of the window: "Сохранить
// рисунок..." writes it as PNG (the drawing area's pixels), SVG (its lines
// and texts) or PDF (the printed page), as the name's suffix says, and asks
// before it replaces a file; "Печать..." prints the page, to a printer or,
// as the PDF that "Сохранить рисунок..." writes, to a file. A file that
// cannot be written ends the command with a CommandError that says why and
// is never left half written; the old file stays as it was.
class PictureOutput : public QObject {
    Q_OBJECT

public:
    // Runs a command where the window reports the errors that end it.
    using CommandRunner = std::function<void(const std::function<void()>&)>;

    // The model says the view and the origin of the picture shown; fileName
    // gives the model file's name.
    PictureOutput(UserDialogs& dialogs, DrawingArea& area, const WireframeModel& model,
                  std::function<QString()> fileName, CommandRunner run, QObject* parent);

    QAction* saveAction() const { return saveAction_; }
    QAction* printAction() const { return printAction_; }

    void savePicture();
    void print();

private:
    QAction* addAction(const char* name, const QString& text, void (PictureOutput::*command)());
    // The picture chosen to be saved, asked about when it would replace a
    // file; nothing when the user gives up.
    std::optional<QString> choosePictureFile();
    // Writes the picture as the name's suffix says; throws when it cannot.
    void write(const QString& path) const;
    void writePdf(const QString& path, const QPageLayout& layout) const;
    // The picture as the screen shows it, with its legend; empty if it
    // cannot be made.
    QByteArray svg() const;
    // The model file's folder and name with another suffix.
    QString besideTheModel(const QString& suffix) const;
    PrintedPage::Content page() const;
    QWidget* window() const;

    UserDialogs& dialogs_;
    DrawingArea& area_;
    const WireframeModel& model_;
    std::function<QString()> fileName_;
    CommandRunner run_;
    QAction* saveAction_ = nullptr;
    QAction* printAction_ = nullptr;
};
