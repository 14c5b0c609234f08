/*
 * Draws filled rectangles, lines and text through a QPainter, cutting or dropping what lies far
 * outside the picture before it reaches the painter. Colours, pen width and the current point are
 * kept between calls, so the brush must be set before the FillRect or TextOut it is meant for, and
 * the pen before LineTo. A line starts where the last MoveTo or LineTo ended. The painter is the
 * caller's and must outlive the surface.
 */
#include "SvgSurface.h"

#include <QFontMetrics>
#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

QColor ToQColor(Color c)
{
    return QColor(c.r, c.g, c.b);
}

// The part of the segment inside the rectangle (Liang-Barsky). Model
// coordinates can put the ends of a line billions of pixels away, which a
// vector file should not carry.
std::optional<QLineF> Clip(double x0, double y0, double x1, double y1, const QRectF& r)
{
    // The visible part runs from t0 to t1, as fractions of the way from the first end to the
    // second; each edge can just narrow it.
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    // Edges in the order left, right, top, bottom. A negative p means the line comes in across
    // that edge, a positive one that it goes out; a negative q means the first end lies outside
    // it.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - r.left(), r.right() - x0, y0 - r.top(), r.bottom() - y0};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: there is no crossing to divide for, and the line is wholly inside
        // or outside it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        // With the left edge at -2, a line from x = -12 to 8 has p = -20 and q = -10, so t0
        // becomes 0.5, which is x = -2.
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

SvgSurface::SvgSurface(QPainter& painter, int width, int height, const QFont& font, QColor buttonFace,
                       QColor windowText)
    : painter_(painter), width_(width), height_(height), font_(font), buttonFace_(buttonFace),
      windowText_(windowText), brush_(buttonFace), pen_(Qt::black)
{
}

Color SvgSurface::ButtonFace() const
{
    return {static_cast<std::uint8_t>(buttonFace_.red()), static_cast<std::uint8_t>(buttonFace_.green()),
            static_cast<std::uint8_t>(buttonFace_.blue())};
}

void SvgSurface::SetBrushColor(Color color)
{
    brush_ = ToQColor(color);
}

void SvgSurface::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    // Clamped while still 64 bits wide, so the casts to int below cannot overflow. A rectangle
    // wholly to one side shrinks to no width or height and is skipped.
    const std::int64_t l = std::clamp<std::int64_t>(left, 0, width_);
    const std::int64_t t = std::clamp<std::int64_t>(top, 0, height_);
    const std::int64_t r = std::clamp<std::int64_t>(right, 0, width_);
    const std::int64_t b = std::clamp<std::int64_t>(bottom, 0, height_);
    if (l < r && t < b)
        painter_.fillRect(QRect(int(l), int(t), int(r - l), int(b - t)), brush_);
}

void SvgSurface::SetPenColor(Color color)
{
    pen_ = ToQColor(color);
}

void SvgSurface::SetPenWidth(int width)
{
    penWidth_ = width;
}

void SvgSurface::MoveTo(std::int64_t x, std::int64_t y)
{
    x_ = x;
    y_ = y;
}

void SvgSurface::LineTo(std::int64_t x, std::int64_t y)
{
    // The raster surface leaves out the end pixel, so a line of no length
    // draws nothing there; here neither.
    if (x != x_ || y != y_) {
        const bool thin = penWidth_ <= 1;
        // Half a pixel puts a thin line over whole pixels: at x = 10 it covers 10 to 11, not 9.5
        // to 10.5.
        const double centre = thin ? 0.5 : 0.0;
        // Cut ends must stay out of sight: a pen 3 wide is cut 4 pixels outside, and its round cap
        // reaches back 1.5.
        const double margin = penWidth_ + 1.0;
        const QRectF area(-margin, -margin, width_ + 2 * margin, height_ + 2 * margin);
        if (const auto visible = Clip(double(x_) + centre, double(y_) + centre, double(x) + centre,
                                      double(y) + centre, area)) {
            painter_.setPen(QPen(pen_, thin ? 1 : penWidth_, Qt::SolidLine, thin ? Qt::FlatCap : Qt::RoundCap,
                                 Qt::RoundJoin));
            painter_.drawLine(*visible);
        }
    }
    MoveTo(x, y);
}

void SvgSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text)
{
    // Text is not clipped, just dropped when it starts further off than twice the longer side,
    // which also keeps the casts to int in range.
    const std::int64_t limit = std::max(width_, height_) * std::int64_t{2};
    if (x < -limit || y < -limit || x > limit || y > limit)
        return;
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics metrics(font_);
    painter_.fillRect(QRect(int(x), int(y), metrics.horizontalAdvance(qtext), metrics.height()), brush_);
    painter_.setFont(font_);
    painter_.setPen(windowText_);
    // y is the top of the text, while drawText wants the baseline, hence the ascent.
    painter_.drawText(int(x), int(y) + metrics.ascent(), qtext);
}
