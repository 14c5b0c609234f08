// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The pieces of JSON that the page's answers are made of, written the same
// way every time, so that two answers compare as strings.
class JsonText {
public:
    // A JSON string of UTF-8 text: quotes, backslashes and control
    // characters escaped, every other byte as it is.
    static std::string Quoted(std::string_view text);
    // A JSON string of UTF-16 text, every unit past ASCII escaped, so that a
    // half of no surrogate pair reaches the page as it is.
    static std::string Quoted(std::u16string_view text);
};
