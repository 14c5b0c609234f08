// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Windows-1251 (CodePage1251) for Qt's strings.
namespace Cp1251 {

QString Decode(QByteArrayView bytes);

// Empty when the text holds a character the code page has no byte for.
std::optional<QByteArray> Encode(QStringView text);

} // namespace Cp1251
