// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfPages.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace PdfPages {

PictureFile::Written Write(const QString& path, const QString& title, const QPageLayout& layout, int count,
                           const PaintPage& paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("wireframe-lab"));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        for (int i = 0; i < count; ++i) {
            if (i > 0 && !writer.newPage())
                return {};
            painter.save();
            const double dotsPerMm = writer.logicalDpiX() / 25.4;
            painter.scale(dotsPerMm, dotsPerMm);
            // The painter starts at the corner of the printable area.
            painter.translate(-writer.pageLayout().paintRect(QPageLayout::Millimeter).topLeft());
            paint(painter, writer.pageLayout().fullRect(QPageLayout::Millimeter), i);
            painter.restore();
        }
        if (!painter.end())
            return {};
    }
    return PictureFile::WriteFile(path, buffer.data());
}

} // namespace PdfPages
