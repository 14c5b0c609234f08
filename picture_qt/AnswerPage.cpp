// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerPage.h"

#include "DrawingAreaLook.h"
#include "PageSurface.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>

#include <algorithm>

namespace AnswerPage {

namespace {

// Fonts take whole pixel sizes; the texts are set in tenths of a
// millimetre.
constexpr double kTextUnit = 0.1;

void PaintText(QPainter& painter, const QRectF& box, const QFont& font, const QString& text)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(kTextUnit, kTextUnit);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, box.width() / kTextUnit, box.height() / kTextUnit), Qt::AlignLeft | Qt::AlignTop,
                     text);
    painter.restore();
}

} // namespace

QPageLayout Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

void PaintPage(QPainter& painter, const QRectF& pageRectMm, const Content& content)
{
    const QRectF room = pageRectMm.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    painter.save();
    painter.setPen(Qt::black);

    QFont heading = DrawingAreaLook::Font();
    heading.setPixelSize(int(kHeadingTextSize / kTextUnit));
    PaintText(painter, QRectF(room.topLeft(), QSizeF(room.width(), 2 * kHeadingTextSize)), heading, content.heading);

    const double textTop = pageRectMm.top() + kTextTop;
    const double lineHeight =
        std::min(kLineHeight, (room.bottom() - textTop) / double(std::max<qsizetype>(content.lines.size(), 1)));
    QFont fixed(QStringLiteral("DejaVu Sans Mono"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPixelSize(std::max(1, int(lineHeight * 0.8 / kTextUnit)));
    const QFontMetricsF metrics(fixed);
    for (qsizetype i = 0; i < content.lines.size(); ++i) {
        // A line too long for the column ends in "…" rather than running
        // under the picture.
        const QString line = metrics.elidedText(content.lines[i], Qt::ElideRight, kTextWidth / kTextUnit);
        PaintText(painter, QRectF(room.left(), textTop + double(i) * lineHeight, kTextWidth, lineHeight), fixed, line);
    }

    const QRectF pictureBox(room.left() + kTextWidth + kMargin / 2, textTop,
                            room.right() - room.left() - kTextWidth - kMargin / 2, room.bottom() - textTop);
    if (!content.extent.isEmpty()) {
        const double scale =
            std::min(pictureBox.width() / content.extent.width(), pictureBox.height() / content.extent.height());
        const QSizeF shown = QSizeF(content.extent.size()) * scale;
        painter.save();
        // At the top of the room, across its middle.
        painter.translate(pictureBox.left() + (pictureBox.width() - shown.width()) / 2, pictureBox.top());
        painter.scale(scale, scale);
        painter.translate(-QPointF(content.extent.topLeft()));
        // The extent lies at positive pixels; the surface reaches to its far corner.
        PageSurface surface(painter, QSize(content.extent.right() + 1, content.extent.bottom() + 1), scale,
                            PageSurface::Texts::LeftOut);
        content.drawing(surface);
        painter.restore();
    }
    painter.restore();
}

} // namespace AnswerPage
