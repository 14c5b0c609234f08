// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PagePicture.h"

#include "ComparisonPicture.h"
#include "JsonText.h"
#include "PageComparison.h"
#include "PictureRoutines.h"
#include "WireframeModel.h"

#include <memory>

namespace {

// Draws a model or a comparison into an RGBA surface and hands over as JSON the texts and the
// origin that go with the pixels. One picture is shared through this pointer: ForCanvas makes it
// or reuses it, and Last gives it out without making one. Each drawing first empties the texts and
// the pixels, so a reused picture carries nothing over, and Json describes the latest drawing.
std::unique_ptr<PagePicture> canvasPicture;

std::string ColorJson(Color color)
{
    // The channels come out as decimal numbers, so kBackground gives [239,239,239].
    return '[' + std::to_string(color.r) + ',' + std::to_string(color.g) + ',' + std::to_string(color.b) + ']';
}

} // namespace

PagePicture::PagePicture(int deviceWidth, int deviceHeight, double scale)
    : surface_(deviceWidth, deviceHeight, kBackground, kText, scale)
{
}

PagePicture& PagePicture::ForCanvas(int deviceWidth, int deviceHeight, double scale)
{
    const RgbaSurface* surface = canvasPicture ? &canvasPicture->Surface() : nullptr;
    // A change in any of the three replaces the picture and destroys the old one, so a reference
    // or pixel pointer from an earlier call must not be kept across this one.
    if (!surface || surface->DeviceWidth() != deviceWidth || surface->DeviceHeight() != deviceHeight
        || surface->Scale() != scale)
        canvasPicture = std::make_unique<PagePicture>(deviceWidth, deviceHeight, scale);
    return *canvasPicture;
}

const PagePicture* PagePicture::Last()
{
    return canvasPicture.get();
}

void PagePicture::Draw(const WireframeModel& model, int viewKind, int selectedLine)
{
    // The view is set on a copy, since the caller's model is const and keeps its own viewKind.
    WireframeModel shown = model;
    shown.viewKind = viewKind;
    originX_ = model.originX;
    originY_ = model.originY;
    surface_.ClearTexts();
    ClearPicture(surface_);
    DrawModel(surface_, shown, kLineColor);
    // The default of -1 fails this test and leaves the selection out. It is drawn after the model
    // so that it lies on top.
    if (selectedLine >= 0 && selectedLine < WireframeModel::kCapacity)
        DrawSelectedLine(surface_, shown, selectedLine, kSelectedLineColor);
}

void PagePicture::DrawComparison(const PageComparison& comparison, int viewKind)
{
    if (!comparison.Comparison()) {
        // No selected line is passed, so the student's model appears plain.
        Draw(comparison.Model(), viewKind);
        return;
    }
    WireframeModel shown = comparison.Model();
    shown.viewKind = viewKind;
    originX_ = shown.originX;
    originY_ = shown.originY;
    surface_.ClearTexts();
    ClearPicture(surface_);
    DrawComparisonLines(surface_, shown, *comparison.Comparison());
    DrawComparisonLegend(surface_, *comparison.Comparison(), kRussianComparisonLegend);
}

std::string PagePicture::Json() const
{
    return "{\"origin\":[" + std::to_string(originX_) + ',' + std::to_string(originY_)
           + "],\"texts\":" + TextsJson(surface_.Texts()) + '}';
}

std::string PagePicture::TextsJson(const std::vector<RgbaSurface::Text>& texts)
{
    // The flag puts a comma before every text but the first, and an empty list gives "[]".
    std::string json = "[";
    bool first = true;
    for (const RgbaSurface::Text& text : texts) {
        if (!first)
            json += ',';
        first = false;
        json += "{\"x\":" + std::to_string(text.x) + ",\"y\":" + std::to_string(text.y)
                + ",\"text\":" + JsonText::Quoted(text.text) + ",\"background\":" + ColorJson(text.background)
                + ",\"color\":" + ColorJson(text.color) + '}';
    }
    return json + ']';
}
