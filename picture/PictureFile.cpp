// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFile.h"

#include "OutputFile.h"
#include "PngEncoding.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace PictureFile {

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    // Every write checked before the file takes the old one's place.
    OutputFile file(path);
    // A picture can always be drawn again.
    file.WithoutWaitingForTheDisk();
    return !bytes.isEmpty() && file.Open() && file.write(bytes) == bytes.size() && file.Commit();
}

bool WritePng(const QImage& image, const QString& path)
{
    // The one PNG encoding of the window and wireframe-render.
    const QByteArray png = EncodePng(image);
    return !png.isEmpty() && WriteFile(path, png);
}

bool WritePdf(const QString& path, const QString& title, const std::vector<PrintedPage::Content>& pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(PrintedPage::Layout());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("wireframe-lab"));
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0 && !writer.newPage())
                return false;
            PrintedPage::PaintOn(painter, writer.pageLayout(), pages[i]);
        }
        if (!painter.end())
            return false;
    }
    return WriteFile(path, buffer.data());
}

} // namespace PictureFile
