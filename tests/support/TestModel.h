// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelLine.h"
#include "WireframeModel.h"

#include <vector>

// A model of the view kind with these lines from line 0 on, the others empty.
inline WireframeModel ModelOf(int viewKind, const std::vector<ModelLine>& lines)
{
    WireframeModel model;
    model.viewKind = viewKind;
    for (std::size_t i = 0; i < lines.size(); ++i)
        model.SetLine(static_cast<int>(i), lines[i]);
    return model;
}
