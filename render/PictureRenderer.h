#pragma once

#include "RecordingDialogs.h"
#include "ViewKind.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>

#include <memory>

class DrawingArea;
class SegmentComparison;
class MainWindow;
struct WireframeModel;

// Draws as the program does, into the drawing area of a real main window that
// is laid out as on screen but never shown there: the pictures have the
// program's size, background, font and colours because they come from the
// program's own widgets. Needs a QApplication.
class PictureRenderer {
public:
    PictureRenderer();
    ~PictureRenderer();

    PictureRenderer(const PictureRenderer&) = delete;
    PictureRenderer& operator=(const PictureRenderer&) = delete;

    QSize Size() const;
    QFont Font() const;
    QColor ButtonFace() const;
    QColor WindowText() const;

    // The picture of the model in the view, as "Все линии" leaves it; valid
    // until the next call.
    const QImage& Render(const WireframeModel& model, ViewKind view, const SegmentComparison* comparison);

private:
    RecordingDialogs dialogs_;
    std::unique_ptr<MainWindow> window_;
    DrawingArea* area_ = nullptr;
};
