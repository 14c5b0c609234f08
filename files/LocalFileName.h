// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// File names as the system gives them: bytes, which need not be valid UTF-8
// (a file copied from Windows may have its name in Windows-1251). Qt decodes
// names and the program's arguments as UTF-8 and puts U+FFFD for every
// invalid byte, so such a file could not be opened again by its name. Here
// each byte that is no part of valid UTF-8 becomes a lone surrogate U+DC80 to
// U+DCFF, which no valid name decodes to, and encodes back to itself.
namespace LocalFileName {

QString Decode(QByteArrayView bytes);
// The bytes Decode took the name from; for valid names QFile::encodeName.
QByteArray Encode(QStringView name);

// The program's arguments, argv[0] first, each decoded as above; after the
// QCoreApplication took its own options out of argv.
QStringList Arguments(int argc, const char* const* argv);

// Every byte is valid UTF-8: the name can go to a Qt file class as it is.
bool IsText(QStringView name);

// The name for people to read: as it is when it is text; otherwise each
// part between slashes that is not text has its bytes taken as
// Windows-1251, as the editor takes a file's text.
QString ForDisplay(QStringView name);

} // namespace LocalFileName
