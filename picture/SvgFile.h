// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// Pictures as SVG, by wireframe-render and, through its output plugin, the
// window. Apart from PictureFile so that only what writes SVG needs Qt's SVG
// module: the window's start-up maps no SVG library.
namespace SvgFile {

// What paint draws onto a canvas of this size, one unit to a pixel, as SVG;
// empty if it cannot be made.
QByteArray Render(QSize size, const QString& title, const std::function<void(QPainter&)>& paint);
// The same written to path as PictureFile writes a file; false if it could
// not be made or written.
bool Write(const QString& path, QSize size, const QString& title, const std::function<void(QPainter&)>& paint);

} // namespace SvgFile
