// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PrintedPage.h"

#include <QByteArray>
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
// Every function returns false when the file could not be written.
namespace PictureFile {

// Writes the bytes through a temporary file that replaces the file only when
// everything is written; nothing at all (a picture that could not be made,
// such as an empty SvgFile::Render) is not written either.
bool WriteFile(const QString& path, const QByteArray& bytes);

// The image as PNG, its pixels exactly.
bool WritePng(const QImage& image, const QString& path);

// A PDF with one printed page for each content, in order.
bool WritePdf(const QString& path, const QString& title, const std::vector<PrintedPage::Content>& pages);

} // namespace PictureFile
