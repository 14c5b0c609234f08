// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ViewKind.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

class SegmentComparison;
struct WireframeModel;

// Draws as "Все линии" does, into an image of its own with the size, font and
// colours of the main window's drawing area (DrawingAreaLook), read when it
// is made. Made under a QApplication, so that the colours are those the
// window's widgets have; each thread that draws has a renderer of its own.
class PictureRenderer {
public:
    // scale: device pixels per pixel; the image is that much larger, and
    // the picture the same, drawn at the finer pixels.
    explicit PictureRenderer(double scale = 1);

    // In pixels of the picture, whatever the scale.
    QSize Size() const;
    double Scale() const;

    // The picture of the model in the view, as "Все линии" leaves it; valid
    // until the next call.
    const QImage& Render(const WireframeModel& model, ViewKind view, const SegmentComparison* comparison);

private:
    QImage image_;
    QFont font_;
    QColor background_;
    QColor text_;
};
