// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QImageSurface.h"

#include <QColor>
#include <QFont>
#include <QSize>

class QImage;

// How the main window's drawing area looks, for the window and for the
// pictures that wireframe-render draws without it. Font and colours are the
// application's, read when asked; under a QApplication they are the ones the
// window's widgets have.
namespace DrawingAreaLook {

// What the main window leaves for the drawing area below its menu bar and
// above its status bar when the program starts.
inline constexpr QSize kStartSize(632, 416);

// The program font as a widget of the window has it: the attributes that
// ProgramFont leaves open come from the application font.
QFont Font();
// The palette's Button colour: the background of the picture.
QColor Background();
// The palette's WindowText colour: the picture's title.
QColor Text();

// A surface over the image in this font and these colours.
QImageSurface SurfaceOver(QImage& image);

} // namespace DrawingAreaLook
