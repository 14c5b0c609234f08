// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

// What poppler-utils (pdfinfo, pdftotext, pdftoppm) say about a PDF file,
// so tests look at the pages as a reader would. A tool that cannot run fails
// the test.
namespace PdfTools {

// pdfinfo's value for a key such as "Pages" or "Page size", e.g.
// "842 x 595 pts (A4)"; empty when the file is no PDF.
QString Info(const QString& path, const QString& key);

// The text of the pages, as pdftotext lays it out.
QString Text(const QString& path);

// A word of the text and where it stands on its page, in points from the
// page's upper left corner, as pdftotext -bbox gives it.
struct Word {
    QString text;
    QRectF box;
    // From 1.
    int page = 0;
};
QList<Word> Words(const QString& path);

// One page drawn at the resolution, as PNG bytes.
QByteArray PagePng(const QString& path, int page, int dotsPerInch);

} // namespace PdfTools
