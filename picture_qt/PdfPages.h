// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PictureFile.h"

#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// A PDF of pages that are painted in millimetres, made in memory and written
// whole as PictureFile writes every picture.
namespace PdfPages {

// Paints page number index (from 0) onto a painter that draws in
// millimetres, the paper being paperMm.
using PaintPage = std::function<void(QPainter& painter, const QRectF& paperMm, int index)>;

PictureFile::Written Write(const QString& path, const QString& title, const QPageLayout& layout, int count,
                           const PaintPage& paint);

} // namespace PdfPages
