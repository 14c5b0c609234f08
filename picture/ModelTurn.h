// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LinearMap.h"
#include "LinearProjection.h"
#include "Rotation.h"

// How the student looks at the model in space: the direction a button chose
// (a LinearMap), a turn of the model about its vertical axis Z, a tilt about
// the horizontal line that the map draws straight across the screen, and an
// enlargement about the origin. The turn comes first, then the tilt, so the
// model spins on its own vertical axis however far it is tilted.
//
// Signs: a positive turn is right-handed about Z, X towards Y, anticlockwise
// seen from above; from the front view it brings the model's left side (+X)
// round to face the viewer, and 90 degrees give the view from the left. A
// positive tilt brings the top of the picture towards the viewer; from the
// front view 90 degrees give the plan.
class ModelTurn {
public:
    static constexpr double kMaxTiltDegrees = 90.0;
    static constexpr double kZoomStep = 1.25;
    static constexpr int kMinZoomSteps = -8;
    static constexpr int kMaxZoomSteps = 12;

    explicit ModelTurn(const LinearMap& map);

    // A new direction, with the turn and the tilt undone; the zoom stays.
    void Start(const LinearMap& map);
    // Back to the direction as it was started, at zoom 1.
    void Reset();

    void Turn(double degrees);
    // Held within kMaxTiltDegrees either way.
    void Tilt(double degrees);
    // kZoomStep larger per step, within the step limits.
    void Zoom(int steps);

    const LinearMap& Map() const { return map_; }
    double TurnDegrees() const { return turnDegrees_; }
    double TiltDegrees() const { return tiltDegrees_; }
    double ZoomFactor() const;

    // The turn and tilt, then a turn of eyeDegrees about the line the map
    // draws straight up the screen: the picture for an eye that far to the
    // left (positive) or right, which differs from the other only across.
    Rotation ModelRotation(double eyeDegrees = 0) const;

    // The picture about the model's origin at (originX, originY), moved by
    // whole pixels by shift.
    LinearProjection Projection(std::int32_t originX, std::int32_t originY, ScreenPoint shift,
                                double eyeDegrees = 0) const;

    // The unit vectors, in the model, of the horizontal line the map draws
    // across the screen (pointing right) and of the line it draws straight
    // up the screen.
    static Rotation::Vector AcrossAxis(const LinearMap& map);
    static Rotation::Vector UpAxis(const LinearMap& map);

private:
    LinearMap map_;
    double turnDegrees_ = 0;
    double tiltDegrees_ = 0;
    int zoomSteps_ = 0;
};
