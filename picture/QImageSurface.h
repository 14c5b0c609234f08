#pragma once

#include "DrawingSurface.h"

#include <QColor>
#include <QFont>

class QImage;

// Draws into a QImage with exactly the pixels the picture routines promise:
// one-pixel lines come from our own rasteriser (QPainter would add the end
// pixel), wider lines from QPainter with round caps.
class QImageSurface : public DrawingSurface {
public:
    QImageSurface(QImage& image, const QFont& font, QColor buttonFace, QColor windowText);

    int Width() const override;
    int Height() const override;
    Color ButtonFace() const override;

    void SetBrushColor(Color color) override;
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;

    void SetPenColor(Color color) override;
    void SetPenWidth(int width) override;
    void MoveTo(std::int64_t x, std::int64_t y) override;
    void LineTo(std::int64_t x, std::int64_t y) override;
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override;

private:
    void DrawWideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1);

    QImage& image_;
    QFont font_;
    QColor buttonFace_;
    QColor windowText_;
    QColor brush_;
    QColor pen_;
    int penWidth_ = 1;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
};
