// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QTextBrowser;
class WindowBesideOwner;

// "Руководство": a short guide to every command and window, with their
// shortcuts, read from the program's resources. A window of its own that
// the student keeps open beside the main window while working, placed as
// the model in space is (WindowBesideOwner).
class GuideWindow : public QWidget {
    Q_OBJECT

public:
    // owner: the main window; drawing: the part of it to keep in sight.
    explicit GuideWindow(QWidget* owner = nullptr, const QWidget* drawing = nullptr);

    // Shows the window, or brings it back and to the front.
    void showInFront();

    // The guide as the window shows it, without its markup.
    QString guideText() const;

private:
    QTextBrowser* text_ = nullptr;
    WindowBesideOwner* place_ = nullptr;
};
