// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PrintedPage.h"

#include <QByteArray>
#include <QPageLayout>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QImage;
class QPainter;

// Pictures written to files, by the window and by wireframe-render alike
// (SVG in SvgFile).
// Each file is made in memory and then written whole: a file that cannot be
// written is never left half written, and one that was there stays as it was.
namespace PictureFile {

// What became of a write; false when the file could not be written.
struct Written {
    bool written = false;
    // Why not: the system's error number (errno) of the step that failed,
    // such as ENOSPC; 0 when the picture itself could not be made.
    int error = 0;

    explicit operator bool() const { return written; }
};

// Writes the bytes through a temporary file that replaces the file only when
// everything is written; nothing at all (a picture that could not be made,
// such as an empty SvgFile::Render) is not written either.
Written WriteFile(const QString& path, const QByteArray& bytes);

// The image as PNG, its pixels exactly.
Written WritePng(const QImage& image, const QString& path);

// A PDF of count pages on paper of the layout, each painted by paint with
// the writer's painter, as written through WriteFile.
using PaintPdfPage = std::function<void(QPainter& painter, const QPageLayout& layout, int index)>;
Written WritePdfPages(const QString& path, const QString& title, const QPageLayout& layout, int count,
                      const PaintPdfPage& paint);

// A PDF with one printed page for each content, in order, on paper of the
// layout: what printing to a file makes too.
Written WritePdf(const QString& path, const QString& title, const std::vector<PrintedPage::Content>& pages,
                 const QPageLayout& layout = PrintedPage::Layout());

} // namespace PictureFile
