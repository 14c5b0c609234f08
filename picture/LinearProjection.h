// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LinearMap.h"
#include "Projection.h"
#include "Rotation.h"

// A parallel projection in one view: the model turned in space, enlarged
// about its origin and drawn by a LinearMap about the screen point
// (originX, originY), which may lie between pixels, then moved by whole
// pixels. With no turn, zoom 1, a whole origin and no move, AxonometricMap's
// settings give the main window's isometric and dimetric pictures (their
// formula's points exactly) and the orthogonal maps those of
// OrthogonalProjection's views.
class LinearProjection : public Projection {
public:
    LinearProjection(std::string title, const LinearMap& map, const Rotation& turn, double zoom, double originX,
                     double originY, ScreenPoint shift = {});

    std::string Title() const override;
    // The axes from their ends at 100 units to the origin, as the
    // axonometric picture draws them; an axis seen end on is left out.
    void DrawAxes(DrawingSurface& surface) const override;
    int ViewCount() const override;
    ScreenPoint Project(int view, ModelPoint point) const override;

private:
    std::string title_;
    LinearMap map_;
    Rotation turn_;
    double zoom_;
    double originX_;
    double originY_;
    ScreenPoint shift_;
};
