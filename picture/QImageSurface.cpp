#include "QImageSurface.h"

#include "LineRaster.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

QColor ToQColor(Color c)
{
    return QColor(c.r, c.g, c.b);
}

// Liang-Barsky: the part of the segment inside the rectangle, if any. Keeps
// QPainter away from coordinates it cannot handle.
std::optional<QLineF> ClipSegment(double x0, double y0, double x1, double y1, const QRectF& r)
{
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - r.left(), r.right() - x0, y0 - r.top(), r.bottom() - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return QLineF(x0 + t0 * dx, y0 + t0 * dy, x0 + t1 * dx, y0 + t1 * dy);
}

} // namespace

QImageSurface::QImageSurface(QImage& image, const QFont& font, QColor buttonFace, QColor windowText)
    : image_(image), font_(font), buttonFace_(buttonFace), windowText_(windowText), brush_(buttonFace),
      pen_(Qt::black)
{
}

int QImageSurface::Width() const
{
    return image_.width();
}

int QImageSurface::Height() const
{
    return image_.height();
}

Color QImageSurface::ButtonFace() const
{
    return {static_cast<std::uint8_t>(buttonFace_.red()), static_cast<std::uint8_t>(buttonFace_.green()),
            static_cast<std::uint8_t>(buttonFace_.blue())};
}

void QImageSurface::SetBrushColor(Color color)
{
    brush_ = ToQColor(color);
}

void QImageSurface::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    const std::int64_t l = std::clamp<std::int64_t>(left, 0, Width());
    const std::int64_t t = std::clamp<std::int64_t>(top, 0, Height());
    const std::int64_t r = std::clamp<std::int64_t>(right, 0, Width());
    const std::int64_t b = std::clamp<std::int64_t>(bottom, 0, Height());
    if (l >= r || t >= b)
        return;
    QPainter painter(&image_);
    painter.fillRect(QRect(int(l), int(t), int(r - l), int(b - t)), brush_);
}

void QImageSurface::SetPenColor(Color color)
{
    pen_ = ToQColor(color);
}

void QImageSurface::SetPenWidth(int width)
{
    penWidth_ = width;
}

void QImageSurface::MoveTo(std::int64_t x, std::int64_t y)
{
    x_ = x;
    y_ = y;
}

void QImageSurface::LineTo(std::int64_t x, std::int64_t y)
{
    if (penWidth_ <= 1) {
        const QRgb rgb = pen_.rgb();
        RasterizeLine(x_, y_, x, y, Width(), Height(), [&](int px, int py) {
            reinterpret_cast<QRgb*>(image_.scanLine(py))[px] = rgb;
        });
    } else {
        DrawWideLine(x_, y_, x, y);
    }
    MoveTo(x, y);
}

void QImageSurface::DrawWideLine(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1)
{
    QPainter painter(&image_);
    painter.setPen(QPen(pen_, penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QRectF area(-penWidth_, -penWidth_, Width() + 2.0 * penWidth_, Height() + 2.0 * penWidth_);
    const bool inside = area.contains(QPointF(x0, y0)) && area.contains(QPointF(x1, y1));
    if (inside) {
        painter.drawLine(QPoint(int(x0), int(y0)), QPoint(int(x1), int(y1)));
    } else if (const auto visible = ClipSegment(double(x0), double(y0), double(x1), double(y1), area)) {
        painter.drawLine(*visible);
    }
}

void QImageSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text)
{
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics metrics(font_);
    const QRect box(0, 0, metrics.horizontalAdvance(qtext), metrics.height());
    // Text far off the image is not drawn at all; QPainter takes int coordinates.
    const std::int64_t limit = 1 << 20;
    if (x < -limit || y < -limit || x > limit || y > limit)
        return;
    QPainter painter(&image_);
    painter.fillRect(box.translated(int(x), int(y)), brush_);
    painter.setFont(font_);
    painter.setPen(windowText_);
    painter.drawText(int(x), int(y) + metrics.ascent(), qtext);
}
