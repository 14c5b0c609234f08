// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QString>

#include <cstdint>
#include <optional>

class QPainter;
class QRectF;

// What the Qt-backed surfaces share.

inline QColor ToQColor(Color c)
{
    return QColor(c.r, c.g, c.b);
}

inline Color FromQColor(const QColor& c)
{
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// The segment's part inside the area, as a QLineF.
std::optional<QLineF> ClipToArea(double x0, double y0, double x1, double y1, const QRectF& area);

// Text with its top-left corner at (x, y), opaque on the brush colour.
void DrawOpaqueText(QPainter& painter, int x, int y, const QString& text, const QFont& font, const QColor& brush,
                    const QColor& textColor);
