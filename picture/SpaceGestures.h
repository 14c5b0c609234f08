// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelTurn.h"
#include "WireframeModel.h"

// What the student does to the model in space, whatever shows it (the
// window's view, the page's canvas): dragging with the left button turns it
// about its vertical axis (left and right) and tilts it (up and down), the
// arrow keys by kKeyDegrees, both about the centre of the model's box;
// dragging with the right or middle button moves the picture; the wheel
// zooms about the point under the pointer, + and - about the model's
// centre; a double click fits the model to the picture, and so does a new
// size while it is fitted. Each gesture says whether the picture changed.
class SpaceGestures {
public:
    static constexpr double kDegreesPerPixel = 0.5;
    static constexpr double kKeyDegrees = 5;
    // The wheel's angle for one zoom step: one notch of a mouse wheel.
    static constexpr int kWheelStep = 120;

    enum class Button { Left, Right, Middle };
    enum class Key { Left, Right, Up, Down, Plus, Minus };
    // The window's buttons: the isometric and dimetric directions start
    // with the main window's picture (ModelTurn::Reset), the three
    // directions of the orthogonal drawing turn the model in its place
    // (ModelTurn::Start).
    enum class Direction { Isometric, Dimetric, Front, Top, Left };

    SpaceGestures();

    // A new or changed model: the turn stays, about the new model's centre.
    void ShowModel(const WireframeModel& model);
    void Choose(Direction direction);
    // The model fills the picture but for a margin.
    void Fit();
    // The picture's size in pixels.
    void Resize(int width, int height);
    // The pointer moved by (dx, dy) pixels with the button held.
    void Drag(Button button, int dx, int dy);
    // The wheel turned by angle (eighths of a degree, positive away from
    // the student) with the pointer at (x, y) in the picture.
    bool Wheel(int angle, double x, double y);
    void Press(Key key);

    const WireframeModel& Model() const { return model_; }
    const ModelTurn& Turn() const { return turn_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    WireframeModel model_;
    ModelTurn turn_;
    int width_ = 0;
    int height_ = 0;
    // Fitted and neither zoomed nor moved since: a new size fits again.
    bool fitted_ = false;
    // What the wheel turned short of a step: touchpads deliver steps bit by bit.
    int wheelAngle_ = 0;
};
