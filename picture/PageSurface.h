// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SvgSurface.h"

#include <QRectF>

// The picture's surface on a printed page: white paper, lines thinner than a
// pixel that is a millimetre there, and no text cut in part: a text not
// wholly inside the part of the picture that the page shows is left out.
class PageSurface : public SvgSurface {
public:
    // shown is the part of the picture on the page, in the picture's pixels;
    // hidden, a part of it that something else covers.
    PageSurface(QPainter& painter, QSize pictureSize, const QRectF& shown, const QRectF& hidden);

    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) override;

private:
    QRectF shown_;
    QRectF hidden_;
};
