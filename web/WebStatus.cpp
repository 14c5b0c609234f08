// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's functions for the page's status strip and its "Замечания"
// (PageStatus); the same conventions as WebCore.cpp.

#include "PageStatus.h"
#include "PageText.h"
#include "RemarkList.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

extern "C" {

// PageStatus::OfFile.
EMSCRIPTEN_KEEPALIVE const char* FileStatusAsJson(const char* bytes, int size)
{
    static std::string json;
    json = PageStatus::OfFile(std::string_view(bytes, std::size_t(size)));
    return json.c_str();
}

// PageStatus::OfText for the text in UTF-16 units, in the encoding by its
// index in TextEncoding (UTF-8 for none).
EMSCRIPTEN_KEEPALIVE const char* TextStatusAsJson(const char16_t* text, int units, int encoding)
{
    static std::string json;
    json = PageStatus::OfText(std::u16string_view(text, std::size_t(units)),
                              PageText::EncodingOf(encoding).value_or(TextEncoding::Utf8));
    return json.c_str();
}

// PageStatus::Remarks.
EMSCRIPTEN_KEEPALIVE const char* RemarkListAsJson(const char16_t* text, int units)
{
    static std::string json;
    json = PageStatus::Remarks(std::u16string_view(text, std::size_t(units)));
    return json.c_str();
}

// How long after the last change the status and remarks are told anew
// (RemarkList::kCheckDelayMs).
EMSCRIPTEN_KEEPALIVE int CheckDelay()
{
    return RemarkList::kCheckDelayMs;
}

// PageStatus::OpenRefusal for a name in UTF-8 and a size that may pass 2^31
// (a double, as the page's numbers are).
EMSCRIPTEN_KEEPALIVE const char* OpenRefusal(const char* name, int nameSize, double size)
{
    static std::string text;
    text = PageStatus::OpenRefusal(std::string_view(name, std::size_t(nameSize)), std::int64_t(size));
    return text.c_str();
}
}
