// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the page calls in the WebAssembly module. Texts travel as
// UTF-8 in the module's memory; answers stay valid until the next call of
// the same function.

#include "ModelReading.h"
#include "PagePicture.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

std::string readingJson;
std::unique_ptr<PagePicture> picture;

} // namespace

extern "C" {

// The reading of a model file's bytes, as ModelReading::Json.
EMSCRIPTEN_KEEPALIVE const char* ReadModelAsJson(const char* bytes, int size)
{
    readingJson = ModelReading::Of(std::string_view(bytes, std::size_t(size))).Json();
    return readingJson.c_str();
}

// The window's picture of the model in the bytes, in the view, as
// deviceWidth x deviceHeight RGBA pixels at scale device pixels per pixel;
// PictureAsJson gives what the page adds.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* DrawModelPicture(const char* bytes, int size, int viewKind, int deviceWidth,
                                                          int deviceHeight, double scale)
{
    const RgbaSurface* surface = picture ? &picture->Surface() : nullptr;
    if (!surface || surface->DeviceWidth() != deviceWidth || surface->DeviceHeight() != deviceHeight
        || surface->Scale() != scale)
        picture = std::make_unique<PagePicture>(deviceWidth, deviceHeight, scale);
    picture->Draw(ModelReading::Of(std::string_view(bytes, std::size_t(size))).model, viewKind);
    return picture->Surface().Pixels().data();
}

// The last picture's PagePicture::Json.
EMSCRIPTEN_KEEPALIVE const char* PictureAsJson()
{
    static std::string json;
    json = picture ? picture->Json() : "{\"origin\":[0,0],\"texts\":[]}";
    return json.c_str();
}
}
