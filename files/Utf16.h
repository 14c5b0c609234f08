// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

// Between Qt's strings and the plain UTF-16 strings of text/, unit for unit.
class Utf16 {
public:
    static std::u16string_view Of(QStringView text)
    {
        return {reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())};
    }

    static QString ToQString(std::u16string_view text)
    {
        return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
    }
};
