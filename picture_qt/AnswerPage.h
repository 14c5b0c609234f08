// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPageLayout>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class DrawingSurface;
class QPainter;

// A variant's page of the teacher's answers: A4 portrait, its heading at the
// top, the model file's text line by line in a fixed-width font on the
// left, and its picture fitted into the room on the right.
namespace AnswerPage {

// All in millimetres.
inline constexpr double kMargin = 12.0;
inline constexpr double kHeadingTextSize = 5.0;
inline constexpr double kTextTop = 25.0;
// The text's lines at most this far apart, closer when there are many.
inline constexpr double kLineHeight = 4.5;
inline constexpr double kTextWidth = 75.0;

struct Content {
    QString heading;
    // As they are shown: each on its line, nothing left out.
    QStringList lines;
    // Draws the picture; what it draws lies in extent, in its pixels.
    std::function<void(DrawingSurface&)> drawing;
    QRect extent;
};

// A4 portrait without margins.
QPageLayout Layout();

// Paints the page onto a painter that draws in millimetres, the paper being
// pageRectMm.
void PaintPage(QPainter& painter, const QRectF& pageRectMm, const Content& content);

} // namespace AnswerPage
