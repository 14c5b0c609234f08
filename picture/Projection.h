// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScreenPoint.h"

#include <cstdint>
#include <memory>
#include <string>

class DrawingSurface;
struct WireframeModel;

struct ModelPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Z = 0;
};

// How one kind of picture maps the model onto the screen. A line is drawn once
// per view: the orthogonal drawing has three views around the origin, an
// axonometric picture has one.
class Projection {
public:
    virtual ~Projection() = default;

    virtual std::string Title() const = 0;
    virtual void DrawAxes(DrawingSurface& surface) const = 0;
    virtual int ViewCount() const = 0;
    virtual ScreenPoint Project(int view, ModelPoint point) const = 0;
};

// The projection for the model's viewKind and origin; null when viewKind
// names no kind, and then nothing is drawn.
std::unique_ptr<Projection> MakeProjection(const WireframeModel& model);

// The axes of a one-view projection: each from its end at 100 units to the
// origin. An axis seen end on has no length and is left out.
void DrawAxesToOrigin(DrawingSurface& surface, const Projection& projection);
