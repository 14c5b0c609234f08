// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SvgFile.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

namespace SvgFile {

QByteArray Render(QSize size, const QString& title, const std::function<void(QPainter&)>& paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    // Written in millimetres; at 96 dots per inch a viewer shows one pixel
    // of the picture as one CSS pixel.
    generator.setResolution(96);
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    paint(painter);
    if (!painter.end())
        return {};
    return buffer.data();
}

} // namespace SvgFile
