// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Cp1251.h"

#include "CodePage1251.h"
#include "Utf16.h"

#include <string_view>

namespace Cp1251 {

QString Decode(QByteArrayView bytes)
{
    // The size is passed explicitly, so a zero byte inside the data does not end the text early.
    return Utf16::ToQString(CodePage1251::Decode(std::string_view(bytes.data(), std::size_t(bytes.size()))));
}

std::optional<QByteArray> Encode(QStringView text)
{
    // This tests the optional, not the string: a result of no bytes still counts as success.
    if (std::optional<std::string> bytes = CodePage1251::Encode(Utf16::Of(text)))
        return QByteArray::fromStdString(*bytes);
    return std::nullopt;
}

} // namespace Cp1251
