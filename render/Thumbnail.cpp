// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Thumbnail.h"

#include "Projection.h"
#include "SegmentComparison.h"
#include "WireframeModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

QString Thumbnail::FileName(const QString& stem)
{
    return stem + QStringLiteral("-thumb.png");
}

QRect Thumbnail::Extent(const WireframeModel& model, ViewKind view, const SegmentComparison* comparison, QSize picture)
{
    const QRect whole(QPoint(0, 0), picture);
    WireframeModel shown = model;
    // The projection takes its view from the model, so the view is set in a copy and the caller's
    // model stays as it was.
    shown.viewKind = static_cast<int>(view);
    const auto projection = MakeProjection(shown);
    if (!projection)
        return whole;
    std::vector<ModelLine> lines = model.Lines(model.lineCount);
    if (comparison)
        lines.insert(lines.end(), comparison->MissingLines().begin(), comparison->MissingLines().end());
    QRect box;
    for (int v = 0; v < projection->ViewCount(); ++v)
        for (const ModelLine& line : lines)
            for (const ModelPoint point :
                 {ModelPoint{line.Xn, line.Yn, line.Zn}, ModelPoint{line.Xk, line.Yk, line.Zk}}) {
                const ScreenPoint at = projection->Project(v, point);
                // A far end counts as one pixel outside the picture, which keeps its direction and
                // fits an int.
                const QRect pixel(int(std::clamp<std::int64_t>(at.x, -1, picture.width())),
                                  int(std::clamp<std::int64_t>(at.y, -1, picture.height())), 1, 1);
                // A null box means no point yet; uniting with it from the start would not do for a
                // flag, but a 1 by 1 pixel is never null, so even a single point counts.
                box = box.isNull() ? pixel : box.united(pixel);
            }
    if (box.isNull())
        return whole;
    // The margin brings back a box lying wholly outside: one clamped to x = -1 grows to -5 to 3
    // and leaves columns 0 to 3.
    const QRect extent = box.adjusted(-kMargin, -kMargin, kMargin, kMargin) & whole;
    return extent.isEmpty() ? whole : extent;
}

QImage Thumbnail::Of(const QImage& picture, const QRect& extent)
{
    const double ratio = picture.devicePixelRatio();
    // The extent is in logical pixels, the image's data in device pixels: at a ratio of 1.5, x = 5
    // becomes 7 and a width of 11 becomes 17.
    const QRect pixels(int(std::floor(extent.x() * ratio)), int(std::floor(extent.y() * ratio)),
                       int(std::ceil(extent.width() * ratio)), int(std::ceil(extent.height() * ratio)));
    QImage part = picture.copy(pixels);
    // The copy carries the picture's ratio over; from here on sizes are plain pixels.
    part.setDevicePixelRatio(1);
    const int longer = std::max(part.width(), part.height());
    // A longer side of 90 becomes 160, 350 becomes 200, and 180 stays.
    const int side = std::clamp(longer, kMinSide, kMaxSide);
    if (side == longer)
        return part;
    // Larger by whole pixels, so that a line stays sharp and the picture
    // keeps its few colours; smaller smoothly.
    const Qt::TransformationMode mode = side > longer ? Qt::FastTransformation : Qt::SmoothTransformation;
    // Setting the longer side lets the other follow in proportion: 400 by 100 becomes 200 by 50.
    return part.width() >= part.height() ? part.scaledToWidth(side, mode) : part.scaledToHeight(side, mode);
}
