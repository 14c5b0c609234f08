#pragma once

#include "QImageSurface.h"

#include <QImage>
#include <QWidget>

// The main window's client area below the menu bar. Pictures are drawn into an
// off-screen image, which paintEvent only copies, so a covered, minimised or
// resized window keeps its picture. Font and colours are DrawingAreaLook's,
// which wireframe-render draws with too.
class DrawingArea : public QWidget {
    Q_OBJECT

public:
    explicit DrawingArea(QWidget* parent = nullptr);

    // A surface over the picture; call update() when done drawing.
    QImageSurface Surface();
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void GrowImage(QSize size);

    QImage image_;
};
