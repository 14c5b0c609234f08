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
// off-screen image of the area's size, which paintEvent only copies, so a
// covered or minimised window keeps its picture. The area keeps what the
// picture commands drew and draws it again when its size or its screen's
// resolution changes: the picture stays where the commands put it, and a
// legend in the lower right corner stays in the corner the screen shows.
// Font and colours are DrawingAreaLook's, which wireframe-render draws with
// too.
class DrawingArea : public QWidget {
    Q_OBJECT

public:
    explicit DrawingArea(QWidget* parent = nullptr);

    // What a picture command draws, over any surface: the picture on the
    // screen can be drawn again into a file or onto a page.
    using Drawing = std::function<void(DrawingSurface&)>;

    // Draws a new picture; a legend, when given, is drawn over it, in the
    // surface's lower right corner.
    void showPicture(Drawing drawing, Drawing legend = {});
    // Draws over the picture shown, under its legend.
    void addToPicture(Drawing drawing);

    // Draws the picture shown, as it was drawn, onto another surface: the
    // screen's picture with its legend, or the picture without it and the
    // legend alone, for a page that sets the legend apart.
    void drawAgain(DrawingSurface& surface) const;
    void drawWithoutLegend(DrawingSurface& surface) const;
    bool hasLegend() const { return bool(legend_); }
    void drawLegend(DrawingSurface& surface) const;

    // The picture as the screen shows it, at the area's size.
    const QImage& image() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The image is made when first drawn on or looked at, not at start-up,
    // and made again when the area's size or resolution is no longer its.
    bool imageIsStale() const;
    void redraw() const;

    mutable QImage image_;
    std::vector<Drawing> drawings_;
    Drawing legend_;
};
