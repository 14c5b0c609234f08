// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtPainting.h"

#include "SegmentClip.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRectF>

// Clips lines in floating point and paints text on its own filled box. No state is kept here, but
// the painter is left with the text's font and pen set.
std::optional<QLineF> ClipToArea(double x0, double y0, double x1, double y1, const QRectF& area)
{
    const auto clipped = ClipSegment(x0, y0, x1, y1, area.left(), area.top(), area.right(), area.bottom());
    if (!clipped)
        return std::nullopt;
    return QLineF(clipped->x0, clipped->y0, clipped->x1, clipped->y1);
}

void DrawOpaqueText(QPainter& painter, int x, int y, const QString& text, const QFont& font, const QColor& brush,
                    const QColor& textColor)
{
    const QFontMetrics metrics(font);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), brush);
    painter.setFont(font);
    painter.setPen(textColor);
    // drawText takes the baseline, not the top: y = 10 with an ascent of 12 gives 22.
    painter.drawText(x, y + metrics.ascent(), text);
}
