#pragma once

#include "ViewKind.h"

#include <QImage>
#include <QSize>

class SegmentComparison;
struct WireframeModel;

// Draws as "Все линии" does, into an image of its own with the size, font and
// colours of the main window's drawing area (DrawingAreaLook). Needs a
// QApplication, so that the colours are those the window's widgets have.
class PictureRenderer {
public:
    PictureRenderer();

    QSize Size() const;

    // The picture of the model in the view, as "Все линии" leaves it; valid
    // until the next call.
    const QImage& Render(const WireframeModel& model, ViewKind view, const SegmentComparison* comparison);

private:
    QImage image_;
};
