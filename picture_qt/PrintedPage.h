// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QPageLayout>
#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class DrawingSurface;
class QPainter;

// The printed page of a picture, the same in a PDF file and on paper: A4
// landscape unless the print dialog says otherwise, with a thin frame inside
// the paper's edge; within it the picture at a true scale of one pixel to
// one millimetre (one model unit is one pixel in every view), its centre
// point at the centre of the frame and clipped to the frame. Boxes in the
// frame's corners hold what the screen shows as text: the view's title in
// the upper left, the caption in the lower right, and a comparison's legend
// with its counts on top of the caption. The landscape frame is 200 mm high,
// just the model's room of 100 units on each side of the origin, so the
// title has no room above the model as on the screen; the corners are where
// none of the views draws the model, in either orientation.
namespace PrintedPage {

struct Content {
    // Draws the picture over a surface of pictureSize, as the drawing area
    // has it.
    std::function<void(DrawingSurface&)> drawing;
    QSize pictureSize;
    // The point of the picture at the centre of the frame: the model's origin.
    QPoint centre;
    QString caption;
    // The view's title, "Orto" say; nothing for no box.
    QString title = {};
    // A comparison's legend, drawn over a surface of legendSize pixels in
    // its lower right corner; none for no box.
    std::function<void(DrawingSurface&)> legend = {};
    QSize legendSize = {};
};

// All in millimetres.
inline constexpr double kFrameInset = 5.0;
// The model's room about the origin: 100 units, at true scale.
inline constexpr double kModelRoom = 100.0;
inline constexpr double kFrameLineWidth = 0.35;
inline constexpr double kCaptionHeight = 8.0;
inline constexpr double kCaptionPadding = 2.0;
inline constexpr double kCaptionTextSize = 4.0;
// A pixel of the legend: its words as tall as the caption's.
inline constexpr double kLegendPixel = 0.35;

// A4 landscape without margins: what a saved PDF file has, and what the
// print dialog starts from.
QPageLayout Layout();

// "demo1.txt — Ортогональные проекции — 07.03.2025": the model file's name
// without its folder, the view and the date.
QString Caption(const QString& modelFile, const QString& viewName, QDate date);

// Paints the page onto a painter that draws in millimetres, the paper being
// pageRectMm.
void PaintPage(QPainter& painter, const QRectF& pageRectMm, const Content& content);

// Paints the page onto the page the painter's device is on (a QPdfWriter, a
// QPrinter), laid out as layout says, from the paper's corner.
void PaintOn(QPainter& painter, const QPageLayout& layout, const Content& content);

} // namespace PrintedPage
