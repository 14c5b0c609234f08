// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelTurn.h"
#include "WireframeModel.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

// The model in space, for the student to turn: dragging with the left
// button turns it about its vertical axis (left and right) and tilts it (up
// and down), the arrow keys by kKeyDegrees, both about the centre of the
// model's box; dragging with the right or middle button moves the picture;
// the wheel zooms about the point under the mouse, + and - about the model's
// centre; a double click fits the model to the picture, and so does a
// resize while it is fitted. Every change draws the picture at once, one
// drawing per mouse event, into an image the size of the widget; paintEvent
// only copies it.
class SpaceView : public QWidget {
    Q_OBJECT

public:
    static constexpr double kDegreesPerPixel = 0.5;
    static constexpr double kKeyDegrees = 5;
    // The wheel's angle for one zoom step: one notch of a mouse wheel.
    static constexpr int kWheelStep = 120;

    explicit SpaceView(QWidget* parent = nullptr);

    void showModel(const WireframeModel& model);
    // A direction chosen by the student: the turn and tilt are undone, and
    // the model turns to it in its place at its zoom.
    void startFrom(const LinearMap& map);
    // The main window's picture in the map's direction, pixel for pixel:
    // zoom 1, the origin in the centre.
    void resetTo(const LinearMap& map);
    // The model fills the picture but for a margin.
    void fit();
    // The pair of pictures for red-cyan glasses, added up on a black ground,
    // instead of one.
    void setStereo(bool stereo);

    const ModelTurn& turn() const { return turn_; }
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
    // The place of a point of the widget in the picture.
    ModelTurn::Offset placeOf(QPointF point) const;

    WireframeModel model_;
    ModelTurn turn_;
    bool stereo_ = false;
    QImage image_;
    // The right eye's picture of the stereo pair, added to the left eye's.
    QImage rightEye_;
    // The button that drags: left turns, right or middle moves.
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragPosition_;
    // Fitted and neither zoomed nor moved since: a new size fits again.
    bool fitted_ = false;
    // What the wheel turned short of a step: touchpads deliver steps bit by bit.
    int wheelAngle_ = 0;
};
