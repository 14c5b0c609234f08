// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelTurn.h"
#include "SpaceGestures.h"
#include "WireframeModel.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

// The model in space, for the student to turn: Qt's mouse, wheel and key
// events and its size handed to SpaceGestures, which says what each does.
// Every change draws the picture at once, one drawing per mouse event, into
// an image the size of the widget; paintEvent only copies it.
class SpaceView : public QWidget {
    Q_OBJECT

public:
    explicit SpaceView(QWidget* parent = nullptr);

    void showModel(const WireframeModel& model);
    // A direction chosen by the student (SpaceGestures::Choose).
    void choose(SpaceGestures::Direction direction);
    // The model fills the picture but for a margin.
    void fit();
    // The pair of pictures for red-cyan glasses, added up on a black ground,
    // instead of one.
    void setStereo(bool stereo);

    const ModelTurn& turn() const { return gestures_.Turn(); }
    const QImage& image() const { return image_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void redraw();

    SpaceGestures gestures_;
    bool stereo_ = false;
    QImage image_;
    // The right eye's picture of the stereo pair, added to the left eye's.
    QImage rightEye_;
    // The button that drags: left turns, right or middle moves.
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragPosition_;
};
