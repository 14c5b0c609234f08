// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlaceBeside.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

// Places a window by trying the strip right of the owner, then the one left of it, at full size.
// If neither has room, it scores a small grid of sizes and tops along the right edge of the area
// and returns the lowest score. Covered() supplies the overlaps that are compared, multiplied in
// 64 bits so that large areas do not overflow an int.
qint64 Covered(const QRect& window, const QRect& other)
{
    const QRect both = window.intersected(other);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

} // namespace

QRect PlaceBeside(const QRect& available, const QRect& owner, const QRect& keepInSight, QSize size, QSize smallest)
{
    if (size.height() <= available.height()) {
        // The height check above keeps the clamp's bounds in order. With an area from 0 to 999, a
        // height of 600 and an owner's top of 500, the top becomes 400.
        const int top = std::clamp(owner.top(), available.top(), available.bottom() + 1 - size.height());
        if (owner.right() + 1 + size.width() <= available.right() + 1)
            return {QPoint(owner.right() + 1, top), size};
        if (owner.left() - size.width() >= available.left())
            return {QPoint(owner.left() - size.width(), top), size};
    }

    // The covered areas change only where an edge of the window meets an
    // edge of the owner or of its drawing, so the best place is among these
    // sizes and heights on the screen.
    const int widest = std::min(size.width(), available.width());
    // Capped by widest, so the clamps below stay valid even in an area smaller than smallest.
    const int narrowest = std::min(smallest.width(), widest);
    const int tallest = std::min(size.height(), available.height());
    const int lowest = std::min(smallest.height(), tallest);
    // The third width just reaches the owner's right edge: 1919 - 1499 gives 420.
    const int widths[] = {widest, narrowest, available.right() - owner.right()};
    const int heights[] = {tallest,
                           lowest,
                           keepInSight.top() - available.top(),
                           available.bottom() - keepInSight.bottom(),
                           owner.top() - available.top(),
                           available.bottom() - owner.bottom()};
    QRect best;
    std::tuple<qint64, qint64, qint64, int> bestScore;
    for (int w : widths) {
        w = std::clamp(w, narrowest, widest);
        for (int h : heights) {
            h = std::clamp(h, lowest, tallest);
            const int tops[] = {available.top(),
                                available.bottom() + 1 - h,
                                keepInSight.top() - h,
                                keepInSight.bottom() + 1,
                                owner.top() - h,
                                owner.bottom() + 1,
                                owner.top()};
            for (int y : tops) {
                y = std::clamp(y, available.top(), available.bottom() + 1 - h);
                const QRect place(available.right() + 1 - w, y, w, h);
                // Tuples compare from left to right, so a later term only breaks ties; the area is
                // negated to let the larger place win.
                const auto score = std::make_tuple(Covered(place, keepInSight), Covered(place, owner), -qint64(w) * h,
                                                   std::abs(y - owner.top()));
                // The null check accepts the first candidate, as bestScore starts at zeros; among
                // equal scores the earlier one stays.
                if (best.isNull() || score < bestScore) {
                    best = place;
                    bestScore = score;
                }
            }
        }
    }
    return best;
}
