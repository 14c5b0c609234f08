// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingSurface.h"

namespace {

// Appends each drawing call to calls as a text entry, in the order received. The setters keep no
// state, so setting the same colour or width twice gives two entries. The Text overloads write the
// numbers with commas and no spaces, and tests compare these strings exactly, so any change of
// format here changes what they must expect.
std::string Text(Color c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string Text(std::int64_t x, std::int64_t y)
{
    return std::to_string(x) + "," + std::to_string(y);
}

} // namespace

RecordingSurface::RecordingSurface(int width, int height, Color buttonFace)
    : width_(width),
      height_(height),
      buttonFace_(buttonFace)
{
}

int RecordingSurface::Width() const
{
    return width_;
}

int RecordingSurface::Height() const
{
    return height_;
}

Color RecordingSurface::ButtonFace() const
{
    return buttonFace_;
}

void RecordingSurface::SetBrushColor(Color color)
{
    calls.push_back("BrushColor " + Text(color));
}

void RecordingSurface::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
    // Two points joined by a comma: 0, 0, 480, 360 becomes "FillRect 0,0,480,360".
    calls.push_back("FillRect " + Text(left, top) + "," + Text(right, bottom));
}

void RecordingSurface::SetPenColor(Color color)
{
    calls.push_back("PenColor " + Text(color));
}

void RecordingSurface::SetPenWidth(int width)
{
    calls.push_back("PenWidth " + std::to_string(width));
}

void RecordingSurface::SetPenDashed(bool dashed)
{
    calls.push_back(dashed ? "PenDashed" : "PenSolid");
}

void RecordingSurface::MoveTo(std::int64_t x, std::int64_t y)
{
    calls.push_back("MoveTo " + Text(x, y));
}

void RecordingSurface::LineTo(std::int64_t x, std::int64_t y)
{
    calls.push_back("LineTo " + Text(x, y));
}

void RecordingSurface::TextOut(std::int64_t x, std::int64_t y, const std::string& text)
{
    // The text comes last and unescaped, so spaces in it stay as they are.
    calls.push_back("TextOut " + Text(x, y) + " " + text);
}
