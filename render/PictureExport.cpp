// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureExport.h"

#include "ReadFailure.h"

#include "DrawingAreaLook.h"
#include "LocalFileName.h"
#include "PictureFile.h"
#include "PictureRenderer.h"
#include "StudentPicture.h"
#include "SvgFile.h"
#include "SvgSurface.h"
#include "WireframeModel.h"

#include <QFileInfo>
#include <QPainter>

#include <array>
#include <vector>

namespace {

// Draws a model in the chosen view, or in three views side by side, and writes it as PNG and, when
// asked, as SVG. Write() names the files and gathers the errors. The PNG is put together from the
// renderer's images, the SVG is drawn anew through a painter, and both take their layout from the
// same two helpers, so that the views stand at the same places in either.
const QColor kSheetGapColor(128, 128, 128);

// The order of the views from left to right on a sheet, and the order in which ViewsOf() returns
// them for All.
constexpr std::array kSheetViews = {ViewKind::Orthogonal, ViewKind::Isometric, ViewKind::Dimetric};

// Gaps stand only between pictures: three of width 400 take 1200 and two gaps, a single one just
// its own 400.
QSize CanvasSize(QSize picture, int count)
{
    return {picture.width() * count + PictureExport::kSheetGap * (count - 1), picture.height()};
}

// For pictures 400 wide, index 2 starts at 800 plus two gaps.
int LeftOf(QSize picture, int index)
{
    return index * (picture.width() + PictureExport::kSheetGap);
}

} // namespace

PictureExport::PictureExport(PictureRenderer& renderer, const QString& folder, RenderOptions::View view, bool svg)
    : renderer_(renderer),
      folder_(folder),
      view_(view),
      svg_(svg)
{
}

std::vector<ViewKind> PictureExport::ViewsOf(RenderOptions::View view)
{
    switch (view) {
    case RenderOptions::View::Orto:
        return {ViewKind::Orthogonal};
    case RenderOptions::View::Iso:
        return {ViewKind::Isometric};
    case RenderOptions::View::Dim:
        return {ViewKind::Dimetric};
    case RenderOptions::View::All:
        break;
    }
    return {kSheetViews.begin(), kSheetViews.end()};
}

// Only the last suffix goes: cube.v2.txt gives cube.v2. A name such as .txt has nothing before its
// suffix, so the whole name is used rather than an empty stem.
QString PictureExport::Stem(const QString& modelFile)
{
    if (RenderOptions::IsStandardInput(modelFile))
        return QStringLiteral("stdin");
    const QFileInfo info(modelFile);
    const QString stem = info.completeBaseName();
    return LocalFileName::ForDisplay(stem.isEmpty() ? info.fileName() : stem);
}

QString PictureExport::FileName(const QString& stem, RenderOptions::View view, const QString& suffix)
{
    return stem + u'-' + RenderOptions::ViewName(view) + u'.' + suffix;
}

// The PNG and the SVG are tried independently: when the first fails its error is noted and the
// second is still written, so errors can hold two entries. pngWritten speaks for the PNG alone.
PictureExport::Outcome PictureExport::Write(const QString& stem, const WireframeModel& model,
                                            const SegmentComparison* comparison)
{
    Outcome outcome;
    QStringList& errors = outcome.errors;
    const QString png = folder_.filePath(FileName(stem, view_, QStringLiteral("png")));
    const PictureFile::Written picture = WritePng(png, model, comparison);
    outcome.pngWritten = bool(picture);
    if (!picture)
        errors << ReadFailure::CannotWrite(png, picture.error);
    if (svg_) {
        const QString svg = folder_.filePath(FileName(stem, view_, QStringLiteral("svg")));
        // The stem may have folders before it; the SVG's title takes just the last part, so a/cube
        // gives cube.
        if (const PictureFile::Written written = WriteSvg(svg, QFileInfo(stem).fileName(), model, comparison); !written)
            errors << ReadFailure::CannotWrite(svg, written.error);
    }
    return outcome;
}

QImage PictureExport::Sheet(const WireframeModel& model, const SegmentComparison* comparison)
{
    const QSize picture = renderer_.Size();
    // At the renderer's scale: each picture is copied pixel for pixel.
    QImage sheet(CanvasSize(picture, int(kSheetViews.size())) * renderer_.Scale(), QImage::Format_RGB32);
    // From here the painter counts in unscaled units, so that LeftOf() holds at any scale. At
    // scale 2 a picture 400 wide covers 800 pixels, yet the next one is still placed at 400 plus
    // the gap.
    sheet.setDevicePixelRatio(renderer_.Scale());
    sheet.fill(kSheetGapColor);
    QPainter painter(&sheet);
    for (int i = 0; i < int(kSheetViews.size()); ++i)
        painter.drawImage(LeftOf(picture, i), 0, renderer_.Render(model, kSheetViews[i], comparison));
    return sheet;
}

PictureFile::Written PictureExport::WritePng(const QString& path, const WireframeModel& model,
                                             const SegmentComparison* comparison)
{
    // A single view needs no sheet: the renderer's image is written as it is.
    if (view_ == RenderOptions::View::All)
        return PictureFile::WritePng(Sheet(model, comparison), path);
    return PictureFile::WritePng(renderer_.Render(model, ViewsOf(view_).front(), comparison), path);
}

// One view and several go through the same loop; with one the canvas is the picture's size and the
// offset is 0.
PictureFile::Written PictureExport::WriteSvg(const QString& path, const QString& title, const WireframeModel& model,
                                             const SegmentComparison* comparison)
{
    const std::vector<ViewKind> views = ViewsOf(view_);
    const QSize picture = renderer_.Size();
    const QSize canvas = CanvasSize(picture, int(views.size()));
    return PictureFile::WriteFile(path, SvgFile::Render(canvas, title, [&](QPainter& painter) {
                                      painter.fillRect(QRect(QPoint(0, 0), canvas), kSheetGapColor);
                                      for (int i = 0; i < int(views.size()); ++i) {
                                          // Each view starts from the untouched painter. Without
                                          // the restore the offsets would add up, and the third
                                          // picture would be moved by the second's offset as well.
                                          painter.save();
                                          painter.translate(LeftOf(picture, i), 0);
                                          // Set after the move, so the rectangle is in the
                                          // picture's own coordinates; it keeps lines that run
                                          // past the edge out of the gap and the neighbouring
                                          // picture.
                                          painter.setClipRect(QRect(QPoint(0, 0), picture));
                                          SvgSurface surface(painter, picture.width(), picture.height(),
                                                             DrawingAreaLook::Font(), DrawingAreaLook::Background(),
                                                             DrawingAreaLook::Text());
                                          // The caller's model is const, so the view is set on a
                                          // copy.
                                          WireframeModel shown = model;
                                          shown.viewKind = static_cast<int>(views[i]);
                                          DrawStudentPicture(surface, shown, comparison);
                                          painter.restore();
                                      }
                                  }));
}
