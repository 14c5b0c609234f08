// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "QImageSurface.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

class DrawingSurface;

// The main window's client area below the menu bar. Pictures are drawn into an
// off-screen image, which paintEvent only copies, so a covered, minimised or
// resized window keeps its picture. Font and colours are DrawingAreaLook's,
// which wireframe-render draws with too.
class DrawingArea : public QWidget {
    Q_OBJECT

public:
    explicit DrawingArea(QWidget* parent = nullptr);

    // What a picture command draws, over any surface: the picture on the
    // screen can be drawn again into a file or onto a page.
    using Drawing = std::function<void(DrawingSurface&)>;

    // Draws a new picture.
    void Show(Drawing drawing);
    // Draws over the picture shown.
    void Add(Drawing drawing);
    // Draws the picture shown, as it was drawn, onto another surface.
    void DrawAgain(DrawingSurface& surface) const;

    const QImage& Image() const;
    // The picture as the screen shows it: the image at the area's size.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The image is made when first drawn on or looked at, not at start-up.
    void GrowImage(QSize size) const;
    void Apply(const Drawing& drawing);

    mutable QImage image_;
    // The largest size the area has had.
    QSize reach_;
    std::vector<Drawing> drawings_;
};
