// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFile.h"

#include "OutputFile.h"
#include "PngEncoding.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>

namespace PictureFile {

namespace {

// The step failed: why, as the system said it. A step that failed without an
// error number, such as a write cut short, is an input/output error.
Written Failed(const OutputFile& file)
{
    return {false, file.errorNumber() != 0 ? file.errorNumber() : EIO};
}

} // namespace

Written WriteFile(const QString& path, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    // Every write checked before the file takes the old one's place.
    OutputFile file(path);
    // A picture can always be drawn again.
    file.withoutWaitingForTheDisk();
    file.replacingLinks();
    if (!file.openForWriting())
        return Failed(file);
    if (file.write(bytes) != bytes.size()) {
        const Written failed = Failed(file);
        file.discard();
        return failed;
    }
    if (!file.commit())
        return Failed(file);
    return {true, 0};
}

Written WritePng(const QImage& image, const QString& path)
{
    // The one PNG encoding of the window and wireframe-render.
    return WriteFile(path, EncodePng(image));
}

Written WritePdfPages(const QString& path, const QString& title, const QPageLayout& layout, int count,
                      const PaintPdfPage& paint)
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
            paint(painter, writer.pageLayout(), i);
        }
        if (!painter.end())
            return {};
    }
    return WriteFile(path, buffer.data());
}

Written WritePdf(const QString& path, const QString& title, const std::vector<PrintedPage::Content>& pages,
                 const QPageLayout& layout)
{
    return WritePdfPages(path, title, layout, int(pages.size()),
                         [&pages](QPainter& painter, const QPageLayout& paper, int i) {
                             PrintedPage::PaintOn(painter, paper, pages[std::size_t(i)]);
                         });
}

} // namespace PictureFile
