// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureRenderer.h"

#include "DrawingAreaLook.h"
#include "StudentPicture.h"
#include "WireframeModel.h"

#include <cmath>

// The pixel size is rounded up, so that a fractional product does not cut off the right or bottom
// edge: 101 pixels at scale 1.5 are 151.5, and the image gets 152.
PictureRenderer::PictureRenderer(double scale)
    : image_(int(std::ceil(DrawingAreaLook::kStartSize.width() * scale)),
             int(std::ceil(DrawingAreaLook::kStartSize.height() * scale)), QImage::Format_RGB32),
      font_(DrawingAreaLook::Font()),
      background_(DrawingAreaLook::Background()),
      text_(DrawingAreaLook::Text())
{
    // With the ratio set, painting on the image counts in unscaled pixels; Scale reads the same
    // value back.
    image_.setDevicePixelRatio(scale);
    image_.fill(background_);
}

QSize PictureRenderer::Size() const
{
    return DrawingAreaLook::kStartSize;
}

double PictureRenderer::Scale() const
{
    return image_.devicePixelRatio();
}

const QImage& PictureRenderer::Render(const WireframeModel& model, ViewKind view, const SegmentComparison* comparison)
{
    // The view travels inside the model, so a copy takes it and the caller's const model keeps its
    // own.
    WireframeModel shown = model;
    shown.viewKind = static_cast<int>(view);
    QImageSurface surface(image_, font_, background_, text_);
    DrawStudentPicture(surface, shown, comparison);
    return image_;
}
