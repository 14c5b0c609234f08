// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Projection.h"

#include "AxonometricProjection.h"
#include "DrawingSurface.h"
#include "OrthogonalProjection.h"
#include "ViewKind.h"
#include "WireframeModel.h"

std::unique_ptr<Projection> MakeProjection(const WireframeModel& model)
{
    const auto kind = ToViewKind(model.viewKind);
    if (!kind)
        return nullptr;
    switch (*kind) {
    case ViewKind::Orthogonal:
        return std::make_unique<OrthogonalProjection>(model.originX, model.originY);
    case ViewKind::Isometric:
        return std::make_unique<AxonometricProjection>("Axonometry", kIsometricParams, model.originX, model.originY);
    case ViewKind::Dimetric:
        return std::make_unique<AxonometricProjection>("Dimetry", kDimetricParams, model.originX, model.originY);
    }
    return nullptr;
}

void DrawAxesToOrigin(DrawingSurface& surface, const Projection& projection)
{
    const ScreenPoint origin = projection.Project(0, {0, 0, 0});
    for (ModelPoint axisEnd : {ModelPoint{100, 0, 0}, ModelPoint{0, 100, 0}, ModelPoint{0, 0, 100}}) {
        const ScreenPoint end = projection.Project(0, axisEnd);
        if (end == origin)
            continue;
        surface.MoveTo(end.x, end.y);
        surface.LineTo(origin.x, origin.y);
    }
}
