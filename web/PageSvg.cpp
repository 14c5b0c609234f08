// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageSvg.h"

#include "ComparisonPicture.h"
#include "PageComparison.h"
#include "PagePicture.h"
#include "PictureRoutines.h"
#include "SvgTextSurface.h"
#include "WireframeModel.h"

// Draws the model or its comparison with a reference into an SVG surface and returns the finished
// document under the given title. The order of the calls is the order of layers: background,
// cleared picture, lines, then the selected line or the legend on top.
std::string PageSvg::Of(const WireframeModel& model, int viewKind, int selectedLine, const PageComparison* comparison,
                        int width, int height, std::string_view title)
{
    SvgTextSurface surface(width, height, PagePicture::kBackground, PagePicture::kText);
    // The background the screen shows before anything is drawn.
    surface.SetBrushColor(PagePicture::kBackground);
    surface.FillRect(0, 0, width, height);
    // Both a null pointer and a comparison that did not come about lead to the plain model, and
    // only then does selectedLine count.
    const bool compared = comparison && comparison->Comparison();
    WireframeModel shown = compared ? comparison->Model() : model;
    shown.viewKind = viewKind;
    ClearPicture(surface);
    if (compared) {
        DrawComparisonLines(surface, shown, *comparison->Comparison());
        DrawComparisonLegend(surface, *comparison->Comparison(), kRussianComparisonLegend);
    } else {
        DrawModel(surface, shown, kLineColor);
        if (selectedLine >= 0 && selectedLine < WireframeModel::kCapacity)
            DrawSelectedLine(surface, shown, selectedLine, kSelectedLineColor);
    }
    return surface.Document(title);
}
