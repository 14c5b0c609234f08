// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Where a window of its own that belongs to the main window appears: the
// first time beside the main window, or where it covers the least of the
// main window's drawing (PlaceBeside); afterwards where the student left it,
// at the size they gave it. A normal window, which the window manager does
// not keep above the main window: the student puts either in front.
class WindowBesideOwner : public QObject {
public:
    // keepInSight: the part of the owner (the window's parent) not to cover;
    // smallest: the least size the window is made to open at to keep it in
    // sight.
    WindowBesideOwner(QWidget& window, const QWidget* keepInSight, QSize smallest);

    // Places the window when it is hidden, then shows it, back from the task
    // bar when minimised, in front and active.
    void showInFront();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeBesideOwner();

    QWidget& window_;
    const QWidget* keepInSight_;
    QSize smallest_;
    std::optional<QRect> leftAt_;
};
