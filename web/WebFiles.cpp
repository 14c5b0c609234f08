// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's "Сравнить с эталоном..." and "Сохранить рисунок..." in the
// WebAssembly module, as WebCore.cpp's functions: texts in UTF-8, answers
// valid until the next call of the same function.

#include "ModelReading.h"
#include "PageComparison.h"
#include "PagePicture.h"
#include "PageSvg.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

std::string_view Bytes(const char* bytes, int size)
{
    return {bytes, std::size_t(size)};
}

} // namespace

extern "C" {

// The model in the editor's bytes against the reference file's bytes, named
// as the page shows it: PageComparison::Json.
EMSCRIPTEN_KEEPALIVE const char* CompareWithReference(const char* bytes, int size, const char* reference,
                                                      int referenceSize, const char* referenceName)
{
    static std::string json;
    json = PageComparison::Of(Bytes(bytes, size), Bytes(reference, referenceSize), referenceName).Json();
    return json.c_str();
}

// The comparison's picture as DrawModelPicture draws the model's, its
// legend's texts in PictureAsJson.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* DrawComparisonPicture(const char* bytes, int size, const char* reference,
                                                               int referenceSize, int viewKind, int deviceWidth,
                                                               int deviceHeight, double scale)
{
    PagePicture& picture = PagePicture::ForCanvas(deviceWidth, deviceHeight, scale);
    picture.DrawComparison(PageComparison::Of(Bytes(bytes, size), Bytes(reference, referenceSize), {}), viewKind);
    return picture.Surface().Pixels().data();
}

// The SVG of the picture the canvas shows, width x height pixels: the model
// with its selected line when selectedLine is 0..49, or its comparison with
// the reference when referenceSize is not negative.
EMSCRIPTEN_KEEPALIVE const char* PictureAsSvg(const char* bytes, int size, int viewKind, int selectedLine,
                                              const char* reference, int referenceSize, int width, int height,
                                              const char* title)
{
    static std::string svg;
    const WireframeModel model = ModelReading::Of(Bytes(bytes, size)).model;
    if (referenceSize >= 0) {
        const PageComparison comparison = PageComparison::Of(Bytes(bytes, size), Bytes(reference, referenceSize), {});
        svg = PageSvg::Of(model, viewKind, -1, &comparison, width, height, title);
    } else {
        svg = PageSvg::Of(model, viewKind, selectedLine, nullptr, width, height, title);
    }
    return svg.c_str();
}
}
