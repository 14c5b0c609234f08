// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SvgTextSurface.h"

#include "SegmentClip.h"

#include <algorithm>
#include <cstdio>

namespace {

// Collects a drawing as SVG text. FillRect, LineTo and TextOut append elements to body_ in the
// order of the calls, so later ones cover earlier ones, and Document wraps that body in the
// header, title and closing tag. Brush, pen and current point are state that later calls read, so
// they must be set before the drawing they are meant for. The helpers format colours, coordinates
// and text for the markup.
std::string ColorText(Color color)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(color.r), unsigned(color.g), unsigned(color.b));
    return text;
}

// Coordinates as short as they go: whole and half pixels exactly, clipped
// ends to a hundredth.
std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string number = text;
    // The two decimals guarantee a point, so trimming zeros cannot eat into the whole part: 100.00
    // becomes "100." and then 100, while 12.50 becomes 12.5.
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    // A tiny negative such as -0.001 prints as -0.00 and is trimmed to -0.
    return number == "-0" ? "0" : number;
}

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '&':
            escaped += "&amp;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        // The cast keeps the bytes of UTF-8 letters, which are negative where char is signed. Line
        // breaks are dropped, tabs stay.
        default:
            // Control characters are no XML.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                escaped += c;
        }
    }
    return escaped;
}

} // namespace

SvgTextSurface::SvgTextSurface(int width, int height, Color buttonFace, Color windowText)
    : width_(width),
      height_(height),
      buttonFace_(buttonFace),
      windowText_(windowText),
      brush_(buttonFace),
      pen_(windowText)
{
}

void SvgTextSurface::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    // Right and bottom are exclusive. On a picture 100 wide, -20 to 30 becomes x 0 and width 30;
    // an inverted or outside rectangle ends up empty and writes nothing.
    left = std::clamp<std::int64_t>(left, 0, width_);
    right = std::clamp<std::int64_t>(right, 0, width_);
    top = std::clamp<std::int64_t>(top, 0, height_);
    bottom = std::clamp<std::int64_t>(bottom, 0, height_);
    if (left >= right || top >= bottom)
        return;
    body_ += "<rect x=\"" + std::to_string(left) + "\" y=\"" + std::to_string(top) + "\" width=\""
             + std::to_string(right - left) + "\" height=\"" + std::to_string(bottom - top) + "\" fill=\""
             + ColorText(brush_) + "\"/>\n";
}

void SvgTextSurface::MoveTo(std::int64_t x, std::int64_t y)
{
    x_ = x;
    y_ = y;
}

void SvgTextSurface::LineTo(std::int64_t x, std::int64_t y)
{
    // The raster surfaces leave out the end pixel, so a line of no length
    // draws nothing; here neither.
    if (x != x_ || y != y_) {
        const bool thin = penWidth_ <= 1;
        const double centre = thin ? 0.5 : 0.0;
        // Clipping this far outside the picture keeps the cut ends out of sight, round caps
        // included: a pen 3 wide is cut 4 units out, and its cap reaches back only 1.5.
        const double margin = penWidth_ + 1.0;
        if (const auto visible = ClipSegment(double(x_) + centre, double(y_) + centre, double(x) + centre,
                                             double(y) + centre, -margin, -margin, width_ + margin, height_ + margin)) {
            body_ += "<line x1=\"" + Number(visible->x0) + "\" y1=\"" + Number(visible->y0) + "\" x2=\""
                     + Number(visible->x1) + "\" y2=\"" + Number(visible->y1) + "\" stroke=\"" + ColorText(pen_)
                     + "\" stroke-width=\"" + std::to_string(std::max(1, penWidth_)) + "\" stroke-linecap=\""
                     + (thin ? "butt" : "round") + '"';
            if (penDashed_)
                body_ += " stroke-dasharray=\"" + std::to_string(kDashOn) + ' ' + std::to_string(kDashOff) + '"';
            body_ += "/>\n";
        }
    }
    // The point moves to the unclipped end even when nothing was written, so a following LineTo
    // starts from the right place.
    MoveTo(x, y);
}

void SvgTextSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text)
{
    // Without the text's measures only its place can be tested, so the limit is generous: for 640
    // by 480, texts up to 1280 away in either direction are kept.
    const std::int64_t limit = std::max(width_, height_) * std::int64_t{2};
    if (x < -limit || y < -limit || x > limit || y > limit)
        return;
    body_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" fill=\"" + ColorText(windowText_)
             + "\">" + Escaped(text) + "</text>\n";
}

std::string SvgTextSurface::Document(std::string_view title) const
{
    // The body is already markup and goes in as it is; only the title needs escaping. Nothing is
    // changed, so the document can be taken repeatedly, even between drawing calls.
    const std::string width = std::to_string(width_);
    const std::string height = std::to_string(height_);
    // The window's font: MS Sans Serif at 11 pixels, or where it is missing
    // the font the window takes instead; texts hang from their top.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width
           + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height
           + "\" font-family=\"'MS Sans Serif', 'Liberation Sans', Arial, sans-serif\" font-size=\"11\""
             " dominant-baseline=\"text-before-edge\">\n<title>"
           + Escaped(title) + "</title>\n" + body_ + "</svg>\n";
}
