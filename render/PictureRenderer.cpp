#include "PictureRenderer.h"

#include "DrawingAreaLook.h"
#include "StudentPicture.h"
#include "WireframeModel.h"

PictureRenderer::PictureRenderer() : image_(DrawingAreaLook::kStartSize, QImage::Format_RGB32)
{
    image_.fill(DrawingAreaLook::Background());
}

QSize PictureRenderer::Size() const
{
    return image_.size();
}

const QImage& PictureRenderer::Render(const WireframeModel& model, ViewKind view, const SegmentComparison* comparison)
{
    WireframeModel shown = model;
    shown.viewKind = static_cast<int>(view);
    QImageSurface surface = DrawingAreaLook::SurfaceOver(image_);
    DrawStudentPicture(surface, shown, comparison);
    return image_;
}
