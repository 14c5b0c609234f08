// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextEncoding.h"

#include <optional>
#include <string>
#include <string_view>

// The editor's text for the page, as the window has it: a file's bytes
// decoded with the reader's problem placed in the text, the text encoded
// back, the remarks on it. Answers are JSON in one canonical form; texts in
// them have every UTF-16 unit past ASCII escaped, so that a half of no
// surrogate pair reaches the page as it is.
class PageText {
public:
    // {"encoding", "text", "problem": null or {"start", "length" (UTF-16
    // units), "line", "column", "excerpt", "invisible" (names),
    // "description"}}.
    static std::string Loaded(std::string_view bytes);

    // The remarks on the text: [{"start", "length", "line", "column",
    // "text"}].
    static std::string Remarks(std::u16string_view text);

    // EditorBytes::Encode.
    static std::string Encoded(std::u16string_view text, TextEncoding encoding, TextEncoding& written);

    // "utf8", "utf8bom", "windows1251", "utf16le", "utf16be"; the page
    // names them by their index in TextEncoding.
    static std::string EncodingName(TextEncoding encoding);
    static std::optional<TextEncoding> EncodingOf(int index);
};
