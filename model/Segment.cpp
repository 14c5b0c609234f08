// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Segment.h"

#include <utility>

// Orders a line's ends by x, then y, then z, so (5,0,0)-(1,0,0) is held from (1,0,0).
Segment::Segment(const ModelLine& line) : low_{line.Xn, line.Yn, line.Zn}, high_{line.Xk, line.Yk, line.Zk}
{
    if (high_ < low_)
        std::swap(low_, high_);
}

bool Segment::IsPoint() const
{
    return low_ == high_;
}
