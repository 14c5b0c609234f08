// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JsonText.h"

#include <cstdio>

// Builds a quoted JSON string in one pass; the UTF-16 overload yields pure ASCII, and empty input
// gives just the two quotes.
std::string JsonText::Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // The unsigned char cast above keeps UTF-8 bytes from 0x80 up, negative where char is
            // signed, out of this branch.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string JsonText::Quoted(std::u16string_view text)
{
    std::string quoted = "\"";
    for (const char16_t c : text) {
        if (c == u'"' || c == u'\\') {
            quoted += '\\';
            quoted += char(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
            quoted += escape;
        } else {
            // Only 0x20 to 0x7E gets here, so narrowing loses nothing.
            quoted += char(c);
        }
    }
    return quoted + '"';
}
