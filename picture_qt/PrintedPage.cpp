// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrintedPage.h"

#include "DrawingAreaLook.h"
#include "PageSurface.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

namespace PrintedPage {

namespace {

// Fonts take whole pixel sizes; the boxes' texts are set in tenths of a
// millimetre.
constexpr double kTextUnit = 0.1;

QFont CaptionFont()
{
    QFont font = DrawingAreaLook::Font();
    font.setPixelSize(int(kCaptionTextSize / kTextUnit));
    return font;
}

// A box of the text's width, padded, and the caption's height.
QSizeF TextBoxSize(const QFontMetricsF& metrics, const QString& text)
{
    return {metrics.horizontalAdvance(text) * kTextUnit + 2 * kCaptionPadding, kCaptionHeight};
}

// The picture with its centre at the centre of the window, one pixel to a
// millimetre, clipped to the window but for the boxes.
void PaintPicture(QPainter& painter, const QRectF& window, const QList<QRectF>& boxes, const Content& content)
{
    painter.save();
    QPainterPath shown;
    shown.addRect(window);
    for (const QRectF& box : boxes) {
        QPainterPath covered;
        covered.addRect(box);
        shown = shown.subtracted(covered);
    }
    painter.setClipPath(shown);
    painter.translate(window.center() - QPointF(content.centre));
    PageSurface surface(painter, content.pictureSize, 1.0, PageSurface::Texts::LeftOut);
    content.drawing(surface);
    painter.restore();
}

void PaintTextBox(QPainter& painter, const QRectF& box, const QFont& font, const QString& text)
{
    painter.save();
    painter.drawRect(box);
    painter.translate(box.topLeft());
    painter.scale(kTextUnit, kTextUnit);
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, box.width() / kTextUnit, box.height() / kTextUnit), Qt::AlignCenter, text);
    painter.restore();
}

// The legend at its place in the box's lower right corner, the padding on
// its left and above it.
void PaintLegend(QPainter& painter, const QRectF& box, const Content& content)
{
    painter.save();
    painter.drawRect(box);
    painter.setClipRect(box);
    painter.translate(box.topLeft() + QPointF(kCaptionPadding, kCaptionPadding));
    painter.scale(kLegendPixel, kLegendPixel);
    PageSurface surface(painter, content.legendSize, kLegendPixel, PageSurface::Texts::Drawn);
    content.legend(surface);
    painter.restore();
}

} // namespace

QPageLayout Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(), QPageLayout::Millimeter);
}

QString Caption(const QString& modelFile, const QString& viewName, QDate date)
{
    return QStringLiteral("%1 — %2 — %3")
        .arg(QFileInfo(modelFile).fileName(), viewName, date.toString(QStringLiteral("dd.MM.yyyy")));
}

void PaintPage(QPainter& painter, const QRectF& pageRectMm, const Content& content)
{
    const QRectF frame = pageRectMm.adjusted(kFrameInset, kFrameInset, -kFrameInset, -kFrameInset);

    const QFont font = CaptionFont();
    const QFontMetricsF metrics(font);
    // The caption keeps to the frame's right half, where the lower right
    // quadrant of the model's room is; below the room, as on a portrait
    // page, it may take the frame's width. A caption longer than that loses
    // the start of the file name.
    const bool belowTheRoom = frame.bottom() - kCaptionHeight >= frame.center().y() + kModelRoom;
    const double widest = (belowTheRoom ? frame.width() : frame.width() / 2) - 2 * kCaptionPadding;
    const QString caption = metrics.elidedText(content.caption, Qt::ElideLeft, widest / kTextUnit);
    const QSizeF captionSize = TextBoxSize(metrics, caption);
    const QRectF captionBox(frame.bottomRight() - QPointF(captionSize.width(), captionSize.height()), captionSize);
    QList<QRectF> boxes{captionBox};
    QRectF legendBox;
    if (content.legend) {
        const QSizeF legendSize = QSizeF(content.legendSize) * kLegendPixel + QSizeF(kCaptionPadding, kCaptionPadding);
        legendBox =
            QRectF(QPointF(frame.right() - legendSize.width(), captionBox.top() - legendSize.height()), legendSize);
        boxes << legendBox;
    }
    QRectF titleBox;
    if (!content.title.isEmpty()) {
        titleBox = QRectF(frame.topLeft(), TextBoxSize(metrics, content.title));
        boxes << titleBox;
    }

    PaintPicture(painter, frame, boxes, content);

    painter.save();
    painter.setPen(QPen(Qt::black, kFrameLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    PaintTextBox(painter, captionBox, font, caption);
    if (!titleBox.isEmpty())
        PaintTextBox(painter, titleBox, font, content.title);
    if (!legendBox.isEmpty())
        PaintLegend(painter, legendBox, content);
    painter.restore();
}

void PaintOn(QPainter& painter, const QPageLayout& layout, const Content& content)
{
    painter.save();
    const double dotsPerMm = painter.device()->logicalDpiX() / 25.4;
    painter.scale(dotsPerMm, dotsPerMm);
    // The painter starts at the corner of the printable area.
    painter.translate(-layout.paintRect(QPageLayout::Millimeter).topLeft());
    PaintPage(painter, layout.fullRect(QPageLayout::Millimeter), content);
    painter.restore();
}

} // namespace PrintedPage
