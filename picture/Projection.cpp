// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Projection.h"

#include "AxonometricParams.h"
#include "DrawingSurface.h"
#include "LinearMap.h"
#include "LinearProjection.h"
#include "OrthogonalProjection.h"
#include "ViewKind.h"
#include "WireframeModel.h"

std::unique_ptr<Projection> MakeProjection(const WireframeModel& model)
{
    // The stored value is checked before any projection is built. Both drawing routines in
    // PictureRoutines test for the null and return before touching the surface.
    const auto kind = ToViewKind(model.viewKind);
    if (!kind)
        return nullptr;
    switch (*kind) {
    case ViewKind::Orthogonal:
        return std::make_unique<OrthogonalProjection>(model.originX, model.originY);
    // The axonometric pictures are linear maps, unturned and at zoom 1.
    case ViewKind::Isometric:
        return std::make_unique<LinearProjection>("Axonometry", AxonometricMap(kIsometricParams), Rotation(), 1.0,
                                                  model.originX, model.originY);
    // Differs from the isometric case in its title and parameters only; both put the model's
    // origin at the same place on the screen.
    case ViewKind::Dimetric:
        return std::make_unique<LinearProjection>("Dimetry", AxonometricMap(kDimetricParams), Rotation(), 1.0,
                                                  model.originX, model.originY);
    }
    return nullptr;
}

void DrawAxesToOrigin(DrawingSurface& surface, const Projection& projection)
{
    // Only view 0 is asked for, so a projection with more views would get the axes of its first
    // one.
    const ScreenPoint origin = projection.Project(0, {0, 0, 0});
    for (ModelPoint axisEnd : {ModelPoint{100, 0, 0}, ModelPoint{0, 100, 0}, ModelPoint{0, 0, 100}}) {
        const ScreenPoint end = projection.Project(0, axisEnd);
        // Compared in whole screen pixels, so an axis shortened until both ends fall on one pixel
        // is skipped as well.
        if (end == origin)
            continue;
        surface.MoveTo(end.x, end.y);
        surface.LineTo(origin.x, origin.y);
    }
}
