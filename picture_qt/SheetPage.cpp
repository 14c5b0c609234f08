// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SheetPage.h"

#include "DrawingAreaLook.h"
#include "PageSurface.h"
#include "SheetGrid.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>

namespace SheetPage {

namespace {

// Fonts take whole pixel sizes; the texts are set in tenths of a
// millimetre.
constexpr double kTextUnit = 0.1;

QFont FontOfSize(double millimetres)
{
    QFont font = DrawingAreaLook::Font();
    font.setPixelSize(int(millimetres / kTextUnit));
    return font;
}

// The number set beside its point, on the side it names; a turned number
// reads upwards.
void PaintNumber(QPainter& painter, const QFontMetricsF& metrics, QPointF at, const SheetNumber& number)
{
    const QString text = QString::fromStdString(number.text);
    const QSizeF size(metrics.horizontalAdvance(text) * kTextUnit, metrics.capHeight() * kTextUnit);
    // The box's extent across the line it is beside and along it.
    const QSizeF box = number.turned ? size.transposed() : size;
    QPointF centre = at;
    switch (number.side) {
    case SheetNumberSide::Above:
        centre.ry() -= kNumberGap + box.height() / 2;
        break;
    case SheetNumberSide::Below:
        centre.ry() += kNumberGap + box.height() / 2;
        break;
    case SheetNumberSide::Left:
        centre.rx() -= kNumberGap + box.width() / 2;
        break;
    case SheetNumberSide::Right:
        centre.rx() += kNumberGap + box.width() / 2;
        break;
    }
    painter.save();
    painter.translate(centre);
    if (number.turned)
        painter.rotate(-90);
    // On white: the numbers in the corner no view takes stand among the
    // grid's lines.
    painter.fillRect(QRectF(-size.width() / 2, -size.height() / 2, size.width(), size.height())
                         .adjusted(-kNumberGap / 2, -kNumberGap / 2, kNumberGap / 2, kNumberGap / 2),
                     Qt::white);
    painter.scale(kTextUnit, kTextUnit);
    // The digits' baseline below the centre by half their height.
    painter.drawText(QPointF(-size.width() / 2 / kTextUnit, size.height() / 2 / kTextUnit), text);
    painter.restore();
}

} // namespace

QPageLayout Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

void PaintPage(QPainter& painter, const QRectF& pageRectMm, const Content& content)
{
    painter.save();
    painter.setPen(Qt::black);
    const QFont captionFont = FontOfSize(kCaptionTextSize);
    painter.save();
    painter.translate(pageRectMm.left(), pageRectMm.top() + kCaptionTop);
    painter.scale(kTextUnit, kTextUnit);
    painter.setFont(captionFont);
    painter.drawText(QRectF(0, 0, pageRectMm.width() / kTextUnit, 2 * kCaptionTextSize / kTextUnit),
                     Qt::AlignHCenter | Qt::AlignTop, content.caption);
    painter.restore();

    // A line runs through the centres of its pixels: the origin's pixel
    // centre at the origin's place on the paper.
    const QPointF origin(pageRectMm.center().x(), pageRectMm.top() + kOriginTop);
    painter.translate(origin - QPointF(kOrigin) - QPointF(0.5, 0.5));
    PageSurface surface(painter, kPictureSize, 1.0, PageSurface::Texts::LeftOut);
    DrawSheetGrid(surface, kOrigin.x(), kOrigin.y());
    content.drawing(surface);

    const QFont numberFont = FontOfSize(kNumberTextSize);
    const QFontMetricsF metrics(numberFont);
    painter.setFont(numberFont);
    painter.setPen(Qt::black);
    for (const SheetNumber& number : SheetGridNumbers(kOrigin.x(), kOrigin.y()))
        PaintNumber(painter, metrics, QPointF(double(number.at.x) + 0.5, double(number.at.y) + 0.5), number);
    painter.restore();
}

} // namespace SheetPage
