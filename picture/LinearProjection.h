// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LinearMap.h"
#include "Projection.h"
#include "Rotation.h"

// A parallel projection in one view: the model turned in space, enlarged
// about its origin and drawn by a LinearMap about the screen point
// (originX, originY), then moved by whole pixels. With no turn, zoom 1 and no
// move, AxonometricMap's settings give AxonometricProjection's points and the
// orthogonal maps those of OrthogonalProjection's views.
class LinearProjection : public Projection {
public:
    LinearProjection(std::string title, const LinearMap& map, const Rotation& turn, double zoom, std::int32_t originX,
                     std::int32_t originY, ScreenPoint shift = {});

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
    std::int32_t originX_;
    std::int32_t originY_;
    ScreenPoint shift_;
};
