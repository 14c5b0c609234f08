// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// An optional sign followed by decimal digits, within the 32-bit range;
// anything else (an empty text, a lone sign, spaces) is no integer.
std::optional<std::int32_t> TryStrToInt(const QString& text);

// As TryStrToInt, but throws CommandError "'<text>' is not a valid integer value".
std::int32_t StrToInt(const QString& text);
