// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfPages.h"

#include <QPainter>

namespace PdfPages {

// Gives the page callback a painter scaled to millimetres, and leaves page breaks, the PDF and the
// file to PictureFile::WritePdfPages.
PictureFile::Written Write(const QString& path, const QString& title, const QPageLayout& layout, int count,
                           const PaintPage& paint)
{
    return PictureFile::WritePdfPages(path, title, layout, count,
                                      [&paint](QPainter& painter, const QPageLayout& paper, int i) {
                                          // One painter serves all the pages, so without this pair
                                          // the scale would multiply from page to page.
                                          painter.save();
                                          // At 1200 dots per inch this is 1200 / 25.4, about 47.24
                                          // dots to a millimetre.
                                          const double dotsPerMm = painter.device()->logicalDpiX() / 25.4;
                                          painter.scale(dotsPerMm, dotsPerMm);
                                          // The painter starts at the corner of the printable area.
                                          painter.translate(-paper.paintRect(QPageLayout::Millimeter).topLeft());
                                          paint(painter, paper.fullRect(QPageLayout::Millimeter), i);
                                          painter.restore();
                                      });
}

} // namespace PdfPages
