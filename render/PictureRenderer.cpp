#include "PictureRenderer.h"

#include "DrawingArea.h"
#include "StudentPicture.h"
#include "MainWindow.h"
#include "WireframeModel.h"

#include <QLayout>

PictureRenderer::PictureRenderer() : window_(std::make_unique<MainWindow>(dialogs_))
{
    // Laid out without being shown: the drawing area gets the size it has
    // in the window on screen.
    window_->layout()->activate();
    area_ = qobject_cast<DrawingArea*>(window_->centralWidget());
}

PictureRenderer::~PictureRenderer() = default;

QSize PictureRenderer::Size() const
{
    return area_->size();
}

QFont PictureRenderer::Font() const
{
    return area_->font();
}

QColor PictureRenderer::ButtonFace() const
{
    return area_->palette().color(QPalette::Button);
}

QColor PictureRenderer::WindowText() const
{
    return area_->palette().color(QPalette::WindowText);
}

const QImage& PictureRenderer::Render(const WireframeModel& model, ViewKind view, const SegmentComparison* comparison)
{
    WireframeModel shown = model;
    shown.viewKind = static_cast<int>(view);
    QImageSurface surface = area_->Surface();
    DrawStudentPicture(surface, shown, comparison);
    return area_->Image();
}
