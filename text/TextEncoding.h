// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Utf8WithBom: UTF-8 that starts with a byte order mark, which the text
// leaves out and a save writes back; the UTF-16 encodings always start with
// theirs (Notepad's "Unicode" and "Unicode big endian").
enum class TextEncoding { Utf8, Utf8WithBom, Windows1251, Utf16LittleEndian, Utf16BigEndian };
