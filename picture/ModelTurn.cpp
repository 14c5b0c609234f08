// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTurn.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

Rotation::Vector Unit(Rotation::Vector v)
{
    const double length = std::hypot(v[0], v[1], v[2]);
    if (length == 0)
        return {1, 0, 0};
    return {v[0] / length, v[1] / length, v[2] / length};
}

// The centre of the box round the points; the origin where there are none.
Rotation::Vector BoxCentre(std::span<const ModelPoint> points)
{
    if (points.empty())
        return {0, 0, 0};
    Rotation::Vector low{double(points[0].X), double(points[0].Y), double(points[0].Z)};
    Rotation::Vector high = low;
    for (const ModelPoint& p : points) {
        const Rotation::Vector v{double(p.X), double(p.Y), double(p.Z)};
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], v[i]);
            high[i] = std::max(high[i], v[i]);
        }
    }
    return {(low[0] + high[0]) / 2, (low[1] + high[1]) / 2, (low[2] + high[2]) / 2};
}

} // namespace

ModelTurn::ModelTurn(const LinearMap& map) : map_(map)
{
}

void ModelTurn::Reset(const LinearMap& map)
{
    Start(map);
    fitZoom_ = 1;
    zoomSteps_ = 0;
    pan_ = {};
    // Computed as OriginPlace computes it, so that the origin's place comes
    // out exactly zero and the picture is the main window's to the pixel.
    centrePlace_ = Drawn(ModelRotation(), ZoomFactor(), centre_);
}

void ModelTurn::Start(const LinearMap& map)
{
    map_ = map;
    turnDegrees_ = 0;
    tiltDegrees_ = 0;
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

void ModelTurn::ZoomAbout(int steps, Offset place)
{
    const double before = ZoomFactor();
    Zoom(steps);
    const double ratio = ZoomFactor() / before;
    // The pan stays, and the rest of the centre's place moves.
    const Offset centre = CentrePlace();
    centrePlace_ = {place.x + ratio * (centre.x - place.x) - double(pan_.x),
                    place.y + ratio * (centre.y - place.y) - double(pan_.y)};
}

void ModelTurn::Pan(ScreenPoint by)
{
    pan_ = {pan_.x + by.x, pan_.y + by.y};
}

void ModelTurn::Follow(std::span<const ModelPoint> ends)
{
    const Rotation::Vector centre = BoxCentre(ends);
    if (centre == centre_)
        return;
    const Offset origin = UnpannedOrigin(0);
    centre_ = centre;
    const Offset drawn = Drawn(ModelRotation(), ZoomFactor(), centre_);
    centrePlace_ = {origin.x + drawn.x, origin.y + drawn.y};
}

void ModelTurn::Fit(std::span<const ModelPoint> ends, int width, int height)
{
    Follow(ends);
    const Rotation rotation = ModelRotation();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    Offset low{kInfinity, kInfinity};
    Offset high{-kInfinity, -kInfinity};
    for (const ModelPoint& p : ends) {
        const Offset drawn = Drawn(rotation, 1, {double(p.X), double(p.Y), double(p.Z)});
        low = {std::min(low.x, drawn.x), std::min(low.y, drawn.y)};
        high = {std::max(high.x, drawn.x), std::max(high.y, drawn.y)};
    }
    if (ends.empty())
        low = high = {0, 0};

    // Less than a thousandth of a pixel at zoom 1 is taken for none, so that
    // a line seen end on is a point however the turn rounded.
    constexpr double kNone = 1e-3;
    const double across = high.x - low.x;
    const double down = high.y - low.y;
    double zoom = kInfinity;
    if (across > kNone)
        zoom = std::max(1, width - 2 * kFitMargin) / across;
    if (down > kNone)
        zoom = std::min(zoom, std::max(1, height - 2 * kFitMargin) / down);
    fitZoom_ = zoom == kInfinity ? 1 : std::clamp(zoom, kMinFitZoom, kMaxFitZoom);
    zoomSteps_ = 0;
    pan_ = {};

    // The box's centre, drawn from the origin, comes to the picture's centre.
    const Offset boxCentre{fitZoom_ * (low.x + high.x) / 2, fitZoom_ * (low.y + high.y) / 2};
    const Offset drawn = Drawn(rotation, fitZoom_, centre_);
    centrePlace_ = {drawn.x - boxCentre.x, drawn.y - boxCentre.y};
}

double ModelTurn::ZoomFactor() const
{
    return fitZoom_ * std::pow(kZoomStep, zoomSteps_);
}

ModelTurn::Offset ModelTurn::CentrePlace() const
{
    return {centrePlace_.x + double(pan_.x), centrePlace_.y + double(pan_.y)};
}

ModelTurn::Offset ModelTurn::OriginPlace(double eyeDegrees) const
{
    const Offset origin = UnpannedOrigin(eyeDegrees);
    return {origin.x + double(pan_.x), origin.y + double(pan_.y)};
}

ModelTurn::Offset ModelTurn::UnpannedOrigin(double eyeDegrees) const
{
    const Offset drawn = Drawn(ModelRotation(eyeDegrees), ZoomFactor(), centre_);
    return {centrePlace_.x - drawn.x, centrePlace_.y - drawn.y};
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
    const Offset origin = UnpannedOrigin(eyeDegrees);
    return LinearProjection("Space", map_, ModelRotation(eyeDegrees), ZoomFactor(), originX + origin.x,
                            originY + origin.y, {shift.x + pan_.x, shift.y + pan_.y});
}

ModelTurn::Offset ModelTurn::Drawn(const Rotation& rotation, double zoom, const Rotation::Vector& point) const
{
    // LinearProjection's sums in its order.
    const Rotation::Vector turned = rotation.Apply(point);
    const double X = zoom * turned[0];
    const double Y = zoom * turned[1];
    const double Z = zoom * turned[2];
    const auto& k = map_.scale;
    const auto& r = map_.right;
    const auto& u = map_.up;
    const double across = X * k[0] * r[0] + Y * k[1] * r[1] + Z * k[2] * r[2];
    const double height = Z * k[2] * u[2] + X * k[0] * u[0] + Y * k[1] * u[1];
    return {across, -height};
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
