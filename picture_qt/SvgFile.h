// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

// Pictures as SVG, for wireframe-render and, through its output plugin, the
// window. Apart from PictureFile, and using nothing else of the program, so
// that only what makes SVG needs Qt's SVG module: the window's start-up maps
// no SVG library, and the plugin holds this alone.
namespace SvgFile {

// What paint draws onto a canvas of this size, one unit to a pixel, as SVG;
// empty if it cannot be made. PictureFile::WriteFile writes it.
QByteArray Render(QSize size, const QString& title, const std::function<void(QPainter&)>& paint);

} // namespace SvgFile
