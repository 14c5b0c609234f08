// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PrintedPage.h"

#include <QObject>
#include <QString>

#include <functional>

class DrawingArea;
class QAction;
class QWidget;
class UserDialogs;
struct WireframeModel;

// The commands that take the picture shown out of the window: "Сохранить
// рисунок..." writes it as PNG (the drawing area's pixels), SVG (its lines
// and texts) or PDF (the printed page), as the name's suffix says; "Печать..."
// prints the page. A file that cannot be written ends the command with a
// CommandError and is never left half written.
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
    bool write(const QString& path) const;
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
