// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "AxonometricParams.h"
#include "Projection.h"

// The isometric and the dimetric picture: one view, X and Y running down to
// the sides at their angles, Z straight up.
class AxonometricProjection : public Projection {
public:
    AxonometricProjection(std::string title, const AxonometricParams& params, std::int32_t originX,
                          std::int32_t originY);

    std::string Title() const override;
    void DrawAxes(DrawingSurface& surface) const override;
    int ViewCount() const override;
    ScreenPoint Project(int view, ModelPoint point) const override;

private:
    std::string title_;
    AxonometricParams params_;
    std::int32_t originX_;
    std::int32_t originY_;
    double cosAlpha_;
    double sinAlpha_;
    double cosBeta_;
    double sinBeta_;
};

// The screen position of a model point: evaluated in double precision in the
// order written, then truncated toward zero.
ScreenPoint ProjectPoint(const AxonometricParams& params, std::int32_t originX, std::int32_t originY, ModelPoint point);
