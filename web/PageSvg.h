// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

class PageComparison;
struct WireframeModel;

// "Сохранить рисунок..." as SVG for the page: the picture the canvas shows,
// drawn by the same routines as the window's drawing area into an
// SvgTextSurface of the canvas's size in pixels, on the background the
// window's file has, under the model file's name.
class PageSvg {
public:
    // The model in the view with the selected line over it when
    // selectedLine is 0..49; or the comparison's picture with its legend
    // when one is given and compared.
    static std::string Of(const WireframeModel& model, int viewKind, int selectedLine, const PageComparison* comparison,
                          int width, int height, std::string_view title);
};
