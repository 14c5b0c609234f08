// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SpaceGestures.h"

#include <QWidget>

class QBoxLayout;
class SpaceView;
class WindowBesideOwner;
struct WireframeModel;

// "Модель в пространстве": the model as a parallel projection that the
// student turns, zooms, moves and fits, with buttons for the main window's
// isometric and dimetric directions and the three directions of the
// orthogonal drawing, and a stereo pair for red-cyan glasses.
//
// A normal window of its own, which the window manager does not keep above
// the main window: the student looks at both and puts either in front. It
// belongs to the main window, which takes it along when it closes; closing it
// only hides it. The first time it opens beside the main window, or where it
// covers the least of the main window's drawing; afterwards where the student
// left it, at the size they gave it.
class SpaceWindow : public QWidget {
    Q_OBJECT

public:
    // The size it opens at where the screen has room.
    static constexpr QSize kStartSize{480, 400};
    // The smallest it is made to open at to keep the main window's drawing
    // in sight.
    static constexpr QSize kSmallestStartSize{320, 240};

    // owner: the main window; drawing: the part of it to keep in sight.
    explicit SpaceWindow(QWidget* owner = nullptr, const QWidget* drawing = nullptr);

    // Shows the window, or brings it back and to the front.
    void showInFront();

public slots:
    // Draws the model again: the window follows every change of it.
    void showModel(const WireframeModel& model);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A button that shows the model in the direction.
    void addDirection(QWidget* row, const char* name, const QString& caption, SpaceGestures::Direction direction);
    // "Вписать" and "Стерео" beside the direction buttons where the window
    // is wide enough, else below them.
    void arrangeButtons(int width);

    SpaceView* view_;
    WindowBesideOwner* place_;
    QBoxLayout* buttons_;
    QWidget* directions_;
    QWidget* others_;
    bool othersBeside_ = true;
};
