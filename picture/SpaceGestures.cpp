// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpaceGestures.h"

#include "AxonometricParams.h"
#include "LinearMap.h"
#include "SpacePicture.h"

// Turns button, pointer, wheel, key and size input into calls on one ModelTurn, and keeps the
// model and the picture size that fitting needs. The fitted_ flag links the gestures: Fit sets it,
// zooming, panning and the isometric or dimetric choice clear it, and Resize fits again only while
// it is set. Turning and tilting leave it alone, so a new size after them still fits the model.
SpaceGestures::SpaceGestures() : turn_(AxonometricMap(kIsometricParams))
{
}

void SpaceGestures::ShowModel(const WireframeModel& model)
{
    model_ = model;
    // A fitted picture is not fitted again here; the new model's ends count at the next Fit or
    // change of size.
    turn_.Follow(SpacePictureEnds(model_));
}

void SpaceGestures::Choose(Direction direction)
{
    switch (direction) {
    case Direction::Isometric:
        turn_.Reset(AxonometricMap(kIsometricParams));
        fitted_ = false;
        break;
    case Direction::Dimetric:
        turn_.Reset(AxonometricMap(kDimetricParams));
        fitted_ = false;
        break;
    case Direction::Front:
        turn_.Start(kFrontMap);
        break;
    case Direction::Top:
        turn_.Start(kPlanMap);
        break;
    case Direction::Left:
        turn_.Start(kSideMap);
        break;
    }
}

void SpaceGestures::Fit()
{
    turn_.Fit(SpacePictureEnds(model_), width_, height_);
    fitted_ = true;
}

void SpaceGestures::Resize(int width, int height)
{
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    if (fitted_)
        turn_.Fit(SpacePictureEnds(model_), width_, height_);
}

void SpaceGestures::Drag(Button button, int dx, int dy)
{
    if (button == Button::Left) {
        turn_.Turn(dx * kDegreesPerPixel);
        turn_.Tilt(dy * kDegreesPerPixel);
    } else {
        turn_.Pan({dx, dy});
        fitted_ = false;
    }
}

bool SpaceGestures::Wheel(int angle, double x, double y)
{
    // The remainder carries over with its sign: three turns of 50 give 0, 0 and 1 step, with 30
    // left for the next.
    wheelAngle_ += angle;
    const int steps = wheelAngle_ / kWheelStep;
    wheelAngle_ %= kWheelStep;
    if (steps == 0)
        return false;
    // The place from the picture's centre as DrawSpacePicture takes it.
    turn_.ZoomAbout(steps, {x - width_ / 2, y - height_ / 2});
    fitted_ = false;
    return true;
}

void SpaceGestures::Press(Key key)
{
    switch (key) {
    case Key::Left:
        turn_.Turn(-kKeyDegrees);
        break;
    case Key::Right:
        turn_.Turn(kKeyDegrees);
        break;
    case Key::Up:
        turn_.Tilt(-kKeyDegrees);
        break;
    case Key::Down:
        turn_.Tilt(kKeyDegrees);
        break;
    case Key::Plus:
        turn_.Zoom(1);
        fitted_ = false;
        break;
    case Key::Minus:
        turn_.Zoom(-1);
        fitted_ = false;
        break;
    }
}
