// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ViewKind.h"

#include <QImage>
#include <QRect>
#include <QString>

class SegmentComparison;
struct WireframeModel;

// The small picture of a model in the HTML report: the part of the picture
// that its lines take (the missing ones too, with a comparison) and a
// margin, not the whole drawing area with its title and axes, where a small
// model would be a few pixels. Its longer side is kMinSide to kMaxSide
// pixels, so that a teacher can judge the model in it.
class Thumbnail {
public:
    static constexpr int kMinSide = 160;
    static constexpr int kMaxSide = 200;
    static constexpr int kMargin = 4;

    // "NAME-thumb.png" for the stem NAME.
    static QString FileName(const QString& stem);

    // In pixels of the picture of the given size: the box of the lines'
    // ends in the view, with the margin, within the picture; the whole
    // picture when there are no lines.
    static QRect Extent(const WireframeModel& model, ViewKind view, const SegmentComparison* comparison, QSize picture);

    // That part of the picture (drawn at its device pixel ratio), scaled.
    static QImage Of(const QImage& picture, const QRect& extent);
};
