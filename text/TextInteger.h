// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class TextInteger {
public:
    // An optional sign followed by decimal digits, within the 32-bit range;
    // anything else (an empty text, a lone sign, spaces) is no integer.
    static std::optional<std::int32_t> Parse(std::u16string_view text);
};
