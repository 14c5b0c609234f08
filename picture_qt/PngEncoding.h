// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// The PNG of a picture, as wireframe-render writes it and as the main window
// saves it: the same pixels give the same bytes wherever they are encoded.
// A picture of the program holds a handful of colours (a few dozen more
// where the title's text is smoothed) in long runs of its background, so it
// is written as an 8-bit indexed image with exactly those colours, each row
// unfiltered and compressed as runs (zlib's Z_RLE): the same pixels in a
// fraction of the time and size of QImage's default RGB encoding, and
// smaller than QImageWriter's indexed images at any of its compression
// levels that are as fast (bench/README.md has the measurements). An image
// of more than 256 colours goes to QImageWriter as RGB. Only the pixels and
// the resolution that follows from the device pixel ratio (96 dots per inch
// at 1) go into the file; the image's own resolution, colour space and
// texts, which depend on where it was drawn, do not.

// The image's pixels as an indexed image, its colour table the image's
// colours in the order they first appear, row by row; nothing when the image
// has more than 256 colours, or none.
std::optional<QImage> IndexedImage(const QImage& image);

// The PNG file's bytes; empty only when the image is null.
QByteArray EncodePng(const QImage& image);
