// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QBoxLayout;
class SpaceView;
struct LinearMap;
struct WireframeModel;

// "Модель в пространстве": the model as a parallel projection that the
// student turns, with buttons for the main window's isometric and dimetric
// directions and the three directions of the orthogonal drawing, and a
// stereo pair for red-cyan glasses. A window of the main window like the
// information windows: it never blocks it, and closing only hides it.
class SpaceWindow : public QDialog {
    Q_OBJECT

public:
    explicit SpaceWindow(QWidget* parent = nullptr);

    // Shows the window, or brings it back and to the front.
    void ShowInFront();

public slots:
    // Draws the model again: the window follows every change of it.
    void showModel(const WireframeModel& model);

private:
    void addDirection(QBoxLayout* row, const char* name, const QString& caption, const LinearMap& map);

    SpaceView* view_;
};
