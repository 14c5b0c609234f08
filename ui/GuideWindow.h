// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QTextBrowser;

// "Руководство": a short guide to every command and window, with their
// shortcuts, read from the program's resources. A window of its own that
// the student keeps open beside the main window while working.
class GuideWindow : public QWidget {
    Q_OBJECT

public:
    explicit GuideWindow(QWidget* parent = nullptr);

    // Shows the window, or brings it back and to the front.
    void ShowInFront();

    // The guide as the window shows it, without its markup.
    QString Text() const;

private:
    QTextBrowser* text_ = nullptr;
};
