// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrawingSurface.h"

#include <QColor>
#include <QFont>
#include <QPen>
#include <QRect>

#include <optional>

// What the Qt-backed surfaces share: the window's font and colours, the
// current brush, pen and position. Subclasses say how a rectangle, a line
// and a text reach their painter.
class QtSurface : public DrawingSurface {
public:
    Color ButtonFace() const override;

    void SetBrushColor(Color color) override;
    void SetPenColor(Color color) override;
    void SetPenWidth(int width) override;
    void SetPenDashed(bool dashed) override;
    void MoveTo(std::int64_t x, std::int64_t y) override;

protected:
    QtSurface(const QFont& font, QColor buttonFace, QColor windowText);

    // The painter's pen for the surface's pen; round caps for wide lines.
    QPen PainterPen(Qt::PenCapStyle thinCap) const;

    // The part of [left, right) x [top, bottom) on the surface, if any.
    std::optional<QRect> VisibleRect(std::int64_t left, std::int64_t top, std::int64_t right,
                                     std::int64_t bottom) const;

    QFont font_;
    QColor buttonFace_;
    QColor windowText_;
    QColor brush_;
    QColor pen_;
    int penWidth_ = 1;
    bool penDashed_ = false;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
};
