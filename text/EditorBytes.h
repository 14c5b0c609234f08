// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextEncoding.h"

#include <cstddef>
#include <string>
#include <string_view>

struct DecodedText {
    std::u16string text;
    TextEncoding encoding = TextEncoding::Utf8;
};

struct EncodedBytes {
    std::string bytes;
    TextEncoding encoding = TextEncoding::Utf8;
};

// A model file's bytes as the editor's text and back. Lines in the text are
// separated by "\n"; in the file by CR LF.
class EditorBytes {
public:
    // The text of a file's bytes: every CR, LF or CR LF becomes one "\n".
    // Bytes that start with the UTF-16 byte order mark (FF FE or FE FF) and
    // come in whole 16-bit units are UTF-16 in that order, the mark left out
    // of the text; a unit that is half of no surrogate pair stays in the text
    // as it is, so that a save writes it back. Other bytes that are not valid
    // UTF-8 are taken as Windows-1251. A UTF-8 byte order mark at the start
    // is left out of the text (Utf8WithBom).
    static DecodedText Decode(std::string_view bytes);

    // The bytes of the text in a file: the lines joined with CR LF, without
    // a line break at the end, in the given encoding (Utf8WithBom and
    // UTF-16: the byte order mark first), or in UTF-8 when Windows-1251
    // cannot hold the text or its bytes would read back as UTF-16; with the
    // encoding they are in. In UTF-8 a half of no surrogate pair is "?".
    static EncodedBytes Encode(std::u16string_view text, TextEncoding encoding);
};
