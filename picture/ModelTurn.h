// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LinearMap.h"
#include "LinearProjection.h"
#include "Rotation.h"

#include <span>

// How the student looks at the model in space: the direction a button chose
// (a LinearMap), a turn of the model about its vertical axis Z, a tilt about
// the horizontal line that the map draws straight across the screen, an
// enlargement, and where the picture lies in the view. The turn comes first,
// then the tilt, so the model spins on its own vertical axis however far it
// is tilted.
//
// The model turns and is enlarged about its centre, the centre of the box
// round the ends of its lines (Follow), which stays where it is drawn; only
// panning, zooming about another point and fitting move it. Places in the
// picture are offsets from the picture's centre in pixels, x to the right
// and y downwards.
//
// Signs: a positive turn is right-handed about Z, X towards Y, anticlockwise
// seen from above; from the front view it brings the model's left side (+X)
// round to face the viewer, and 90 degrees give the view from the left. A
// positive tilt brings the top of the picture towards the viewer; from the
// front view 90 degrees give the plan.
class ModelTurn {
public:
    struct Offset {
        double x = 0;
        double y = 0;

        bool operator==(const Offset&) const = default;
    };

    static constexpr double kMaxTiltDegrees = 90.0;
    static constexpr double kZoomStep = 1.25;
    // The zoom steps reach this far from the size the model was fitted to,
    // or from zoom 1.
    static constexpr int kMinZoomSteps = -8;
    static constexpr int kMaxZoomSteps = 12;
    // A fit enlarges no further: a model of one short line would fill the
    // view with a single unit. Any model of 32-bit coordinates fits.
    static constexpr double kMaxFitZoom = 16;
    static constexpr double kMinFitZoom = 1e-8;
    // Room left free round the fitted model on each side.
    static constexpr int kFitMargin = 16;

    // The map's direction as the main window draws it (Reset).
    explicit ModelTurn(const LinearMap& map);

    // The main window's picture in the map's direction: no turn, zoom 1, the
    // model's origin in the centre of the picture.
    void Reset(const LinearMap& map);
    // A new direction, with the turn and the tilt undone; the zoom stays, and
    // the model's centre stays where it is drawn.
    void Start(const LinearMap& map);

    void Turn(double degrees);
    // Held within kMaxTiltDegrees either way.
    void Tilt(double degrees);
    // kZoomStep larger per step, within the step limits: about the model's
    // centre, or keeping the model's point under the given place where it is.
    void Zoom(int steps);
    void ZoomAbout(int steps, Offset place);
    // By whole pixels: the picture moves without a pixel of it changing.
    void Pan(ScreenPoint by);

    // The ends of the model's lines as the picture shows them. The model's
    // centre becomes the centre of their box; the picture stays as it is.
    void Follow(std::span<const ModelPoint> ends);
    // Follows the ends, then, in the same direction and turn, enlarges and
    // moves the picture so that the box round the ends as drawn fills a
    // picture of width x height but for kFitMargin on each side, in its
    // centre. A model that is drawn as one point gets zoom 1, the point in
    // the centre; one drawn as a straight line is fitted along it.
    void Fit(std::span<const ModelPoint> ends, int width, int height);

    const LinearMap& Map() const { return map_; }
    double TurnDegrees() const { return turnDegrees_; }
    double TiltDegrees() const { return tiltDegrees_; }
    double ZoomFactor() const;
    // Where the model's centre and its origin are drawn.
    Offset CentrePlace() const;
    Offset OriginPlace(double eyeDegrees = 0) const;

    // The turn and tilt, then a turn of eyeDegrees about the line the map
    // draws straight up the screen: the picture for an eye that far to the
    // left (positive) or right, which differs from the other only across.
    Rotation ModelRotation(double eyeDegrees = 0) const;

    // The picture for a surface that draws the model's origin at
    // (originX, originY), moved by whole pixels by shift to put the picture's
    // centre there: the origin is drawn at OriginPlace from that centre, and
    // for an eye the model's centre stays where both eyes see it.
    LinearProjection Projection(std::int32_t originX, std::int32_t originY, ScreenPoint shift,
                                double eyeDegrees = 0) const;

    // The unit vectors, in the model, of the horizontal line the map draws
    // across the screen (pointing right) and of the line it draws straight
    // up the screen.
    static Rotation::Vector AcrossAxis(const LinearMap& map);
    static Rotation::Vector UpAxis(const LinearMap& map);

private:
    // Where a point of the model is drawn from the place of the origin.
    Offset Drawn(const Rotation& rotation, double zoom, const Rotation::Vector& point) const;
    // The origin's place but for the pan.
    Offset UnpannedOrigin(double eyeDegrees) const;

    LinearMap map_;
    double turnDegrees_ = 0;
    double tiltDegrees_ = 0;
    // The zoom is fitZoom_ times kZoomStep to the power zoomSteps_, so that
    // steps there and back return to exactly the same picture.
    double fitZoom_ = 1;
    int zoomSteps_ = 0;
    Rotation::Vector centre_{0, 0, 0};
    // The centre's place is centrePlace_ moved by pan_, which the picture
    // adds after its points are truncated to pixels.
    Offset centrePlace_;
    ScreenPoint pan_;
};
