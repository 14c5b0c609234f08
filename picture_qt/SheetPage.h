// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPageLayout>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class DrawingSurface;
class QPainter;

// The sheet a student is handed: A4 portrait, the caption at the top, and
// below it the three-view drawing at one unit to one millimetre over a grid
// of 10 mm with numbered axes (SheetGrid). Portrait, because the drawing's
// 200 mm square fits the paper's width with 5 mm to spare on each side, the
// room of the upright numbers beside the views, and the paper's height
// leaves room above and below for the caption and the numbers set flat.
namespace SheetPage {

// All in millimetres.
inline constexpr double kCaptionTop = 12.0;
inline constexpr double kCaptionTextSize = 6.0;
// The origin's distance from the paper's top edge; it is at the middle of
// the paper's width.
inline constexpr double kOriginTop = 145.0;
inline constexpr double kNumberTextSize = 2.5;
// Between a number and its grid line.
inline constexpr double kNumberGap = 0.8;

// The picture's pixel at the model's origin, on a surface of kPictureSize:
// the grid's square about it and a pixel more.
inline constexpr QPoint kOrigin(101, 101);
inline constexpr QSize kPictureSize(203, 203);

struct Content {
    // The model's lines over a surface of kPictureSize, the origin at
    // kOrigin; the grid is drawn below them.
    std::function<void(DrawingSurface&)> drawing;
    QString caption;
};

// A4 portrait without margins.
QPageLayout Layout();

// Paints the sheet onto a painter that draws in millimetres, the paper being
// pageRectMm.
void PaintPage(QPainter& painter, const QRectF& pageRectMm, const Content& content);

} // namespace SheetPage
