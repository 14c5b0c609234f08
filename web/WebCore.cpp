// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the page calls in the WebAssembly module. Texts travel as
// UTF-8 in the module's memory; answers stay valid until the next call of
// the same function.

#include "DemonstrationModel.h"
#include "ModelReading.h"
#include "ModelTextRewrite.h"
#include "PagePicture.h"
#include "PageText.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string readingJson;
std::string encodedBytes;
TextEncoding encodedEncoding = TextEncoding::Utf8;

std::u16string_view Units(const char16_t* text, int units)
{
    return {text, std::size_t(units)};
}

} // namespace

extern "C" {

// The reading of a model file's bytes, as ModelReading::Json.
EMSCRIPTEN_KEEPALIVE const char* ReadModelAsJson(const char* bytes, int size)
{
    readingJson = ModelReading::Of(std::string_view(bytes, std::size_t(size))).Json();
    return readingJson.c_str();
}

// The window's picture of the model in the bytes, in the view, as
// deviceWidth x deviceHeight RGBA pixels at scale device pixels per pixel,
// the selected line over it when selectedLine is 0..49; PictureAsJson gives
// what the page adds.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* DrawModelPicture(const char* bytes, int size, int viewKind, int deviceWidth,
                                                          int deviceHeight, double scale, int selectedLine)
{
    PagePicture& picture = PagePicture::ForCanvas(deviceWidth, deviceHeight, scale);
    picture.Draw(ModelReading::Of(std::string_view(bytes, std::size_t(size))).model, viewKind, selectedLine);
    return picture.Surface().Pixels().data();
}

// The text in the bytes with line `index` set by the line debugger
// (ModelTextRewrite::SetLine), or null when it cannot be set.
EMSCRIPTEN_KEEPALIVE const char* SetLineInText(const char* bytes, int size, int index, int Xn, int Yn, int Zn, int Xk,
                                               int Yk, int Zk)
{
    static std::string text;
    const auto rewritten =
        ModelTextRewrite::SetLine(std::string_view(bytes, std::size_t(size)), index, {Xn, Yn, Zn, Xk, Yk, Zk});
    if (!rewritten)
        return nullptr;
    text = *rewritten;
    return text.c_str();
}

// The last picture's PagePicture::Json.
EMSCRIPTEN_KEEPALIVE const char* PictureAsJson()
{
    static std::string json;
    const PagePicture* picture = PagePicture::Last();
    json = picture ? picture->Json() : "{\"origin\":[0,0],\"texts\":[]}";
    return json.c_str();
}

// A model file's bytes decoded as the window decodes them, with the reader's
// problem placed in the text (PageText::Loaded).
EMSCRIPTEN_KEEPALIVE const char* LoadFileAsJson(const char* bytes, int size)
{
    static std::string json;
    json = PageText::Loaded(std::string_view(bytes, std::size_t(size)));
    return json.c_str();
}

// The remarks on the editor's text, given as UTF-16 units (PageText::Remarks).
EMSCRIPTEN_KEEPALIVE const char* RemarksAsJson(const char16_t* text, int units)
{
    static std::string json;
    json = PageText::Remarks(Units(text, units));
    return json.c_str();
}

// The bytes the window saves for the text (UTF-16 units) in the encoding
// (its index in TextEncoding), or null for no such encoding; EncodedSize
// and EncodedEncoding tell their length and the encoding they are in.
EMSCRIPTEN_KEEPALIVE const char* EncodeText(const char16_t* text, int units, int encoding)
{
    const std::optional<TextEncoding> wanted = PageText::EncodingOf(encoding);
    if (!wanted)
        return nullptr;
    encodedBytes = PageText::Encoded(Units(text, units), *wanted, encodedEncoding);
    return encodedBytes.data();
}

EMSCRIPTEN_KEEPALIVE int EncodedSize()
{
    return int(encodedBytes.size());
}

EMSCRIPTEN_KEEPALIVE int EncodedEncoding()
{
    return int(encodedEncoding);
}

// The text "Demo" puts into the editor, as in the window.
EMSCRIPTEN_KEEPALIVE const char* DemonstrationText()
{
    return kDemonstrationText;
}
}
