// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTurn.h"

#include <algorithm>
#include <cmath>

namespace {

Rotation::Vector Unit(Rotation::Vector v)
{
    const double length = std::hypot(v[0], v[1], v[2]);
    if (length == 0)
        return {1, 0, 0};
    return {v[0] / length, v[1] / length, v[2] / length};
}

} // namespace

ModelTurn::ModelTurn(const LinearMap& map) : map_(map)
{
}

void ModelTurn::Start(const LinearMap& map)
{
    map_ = map;
    turnDegrees_ = 0;
    tiltDegrees_ = 0;
}

void ModelTurn::Reset()
{
    Start(map_);
    zoomSteps_ = 0;
}

void ModelTurn::Turn(double degrees)
{
    // Kept within one revolution, so that whole quarter turns stay exact.
    turnDegrees_ = std::fmod(turnDegrees_ + degrees, 360.0);
}

void ModelTurn::Tilt(double degrees)
{
    tiltDegrees_ = std::clamp(tiltDegrees_ + degrees, -kMaxTiltDegrees, kMaxTiltDegrees);
}

void ModelTurn::Zoom(int steps)
{
    zoomSteps_ = std::clamp(zoomSteps_ + steps, kMinZoomSteps, kMaxZoomSteps);
}

double ModelTurn::ZoomFactor() const
{
    return std::pow(kZoomStep, zoomSteps_);
}

Rotation ModelTurn::ModelRotation(double eyeDegrees) const
{
    return Rotation::About({0, 0, 1}, turnDegrees_)
        .Then(Rotation::About(AcrossAxis(map_), tiltDegrees_))
        .Then(Rotation::About(UpAxis(map_), eyeDegrees));
}

LinearProjection ModelTurn::Projection(std::int32_t originX, std::int32_t originY, ScreenPoint shift,
                                       double eyeDegrees) const
{
    return LinearProjection("Space", map_, ModelRotation(eyeDegrees), ZoomFactor(), originX, originY, shift);
}

Rotation::Vector ModelTurn::AcrossAxis(const LinearMap& map)
{
    // The matrix's rows: how far a unit of X, Y and Z goes right and up.
    const double rightX = map.scale[0] * map.right[0];
    const double rightY = map.scale[1] * map.right[1];
    const double upX = map.scale[0] * map.up[0];
    const double upY = map.scale[1] * map.up[1];
    // Horizontal and drawn without going up; where the whole horizontal
    // plane is drawn across (Z alone goes up), the one drawn furthest right.
    Rotation::Vector across =
        (upX == 0 && upY == 0) ? Rotation::Vector{rightX, rightY, 0} : Rotation::Vector{-upY, upX, 0};
    if (across[0] * rightX + across[1] * rightY < 0)
        across = {-across[0], -across[1], 0};
    return Unit(across);
}

Rotation::Vector ModelTurn::UpAxis(const LinearMap& map)
{
    // A turn about the up row moves no point up or down the screen.
    return Unit({map.scale[0] * map.up[0], map.scale[1] * map.up[1], map.scale[2] * map.up[2]});
}
