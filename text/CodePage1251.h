// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1251, the code page of model files written by the old program.
// The unassigned byte 0x98 decodes to U+0098 so that every byte survives a
// decode and encode unchanged.
class CodePage1251 {
public:
    static std::u16string Decode(std::string_view bytes);

    // Empty when the text holds a character the code page has no byte for.
    static std::optional<std::string> Encode(std::u16string_view text);
};
