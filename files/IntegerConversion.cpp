// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IntegerConversion.h"

#include "CommandError.h"
#include "ErrorTexts.h"
#include "TextInteger.h"
#include "Utf16.h"

// Turns Qt text into 32-bit integers through TextInteger; the throwing form builds on the optional
// one.
std::optional<std::int32_t> TryStrToInt(const QString& text)
{
    return TextInteger::Parse(Utf16::Of(text));
}

std::int32_t StrToInt(const QString& text)
{
    // Tests for presence, so a parsed 0 is returned.
    if (const auto value = TryStrToInt(text))
        return *value;
    throw CommandError(ErrorTexts::NotAValidInteger(text));
}
