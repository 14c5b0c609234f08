// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Projection.h"

// The three-view drawing: plan below left, front above left, side above right.
class OrthogonalProjection : public Projection {
public:
    enum View { Plan, Front, Side };

    OrthogonalProjection(std::int32_t originX, std::int32_t originY);

    std::string Title() const override;
    void DrawAxes(DrawingSurface& surface) const override;
    int ViewCount() const override;
    ScreenPoint Project(int view, ModelPoint point) const override;

private:
    std::int64_t originX_;
    std::int64_t originY_;
};
