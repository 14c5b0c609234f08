// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawingAreaLook.h"

#include "ProgramFont.h"

#include <QGuiApplication>
#include <QPalette>

namespace DrawingAreaLook {

// Reads the application's font and palette anew at each call and stores neither, so SurfaceOver
// passes on whatever holds when it runs.
QFont Font()
{
    // ProgramFont's own family and 11 pixel size win over the application's.
    return ProgramFont().resolve(QGuiApplication::font());
}

QColor Background()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

QColor Text()
{
    return QGuiApplication::palette().color(QPalette::WindowText);
}

QImageSurface SurfaceOver(QImage& image)
{
    return QImageSurface(image, Font(), Background(), Text());
}

} // namespace DrawingAreaLook
