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

// Fonts take whole pixel sizes; the caption's text is set in tenths of a
// millimetre.
constexpr double kTextUnit = 0.1;

QFont CaptionFont()
{
    QFont font = DrawingAreaLook::Font();
    font.setPixelSize(int(kCaptionTextSize / kTextUnit));
    return font;
}

// The picture with its centre at the centre of the window, one pixel to a
// millimetre, clipped to the window but for the caption's box.
void PaintPicture(QPainter& painter, const QRectF& window, const QRectF& captionBox, const Content& content)
{
    painter.save();
    QPainterPath shown;
    shown.addRect(window);
    QPainterPath covered;
    covered.addRect(captionBox);
    painter.setClipPath(shown.subtracted(covered));
    const QPointF offset = window.center() - QPointF(content.centre);
    painter.translate(offset);
    PageSurface surface(painter, content.pictureSize, window.translated(-offset), captionBox.translated(-offset));
    content.drawing(surface);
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
    // A caption too long for half the frame loses the start of the file name.
    const double widest = frame.width() / 2 - 2 * kCaptionPadding;
    const QString caption = metrics.elidedText(content.caption, Qt::ElideLeft, widest / kTextUnit);
    const double captionWidth = metrics.horizontalAdvance(caption) * kTextUnit + 2 * kCaptionPadding;
    const QRectF captionBox(frame.right() - captionWidth, frame.bottom() - kCaptionHeight, captionWidth,
                            kCaptionHeight);

    PaintPicture(painter, frame, captionBox, content);

    painter.save();
    painter.setPen(QPen(Qt::black, kFrameLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.drawRect(captionBox);

    painter.translate(captionBox.topLeft());
    painter.scale(kTextUnit, kTextUnit);
    painter.setFont(font);
    const QRectF textBox(0, 0, captionBox.width() / kTextUnit, captionBox.height() / kTextUnit);
    painter.drawText(textBox, Qt::AlignCenter, caption);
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
