// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextEncoding.h"

#include <cstdint>
#include <string>
#include <string_view>

// The page's status strip and its "Замечания" under it, as JSON in one
// canonical form (texts as JsonText::Quoted gives them, places in UTF-16
// units of the editor's text).
class PageStatus {
public:
    // What the window tells on loading the model file with these bytes: its
    // reader's messages, each on a line as its message boxes give them, then
    // where the reader stumbled ("Строка 3, позиция 9: «1.5»"), and that
    // place in the text the bytes decode to:
    // {"text", "problem": null or {"start", "length"}}.
    static std::string OfFile(std::string_view bytes);

    // The same for the editor's text once "Сохранить" has written it in the
    // encoding.
    static std::string OfText(std::u16string_view text, TextEncoding encoding);

    // The rows of "Замечания" (RemarkList): {"remarks": [{"start",
    // "length", "text"}], "lastRow": "" or the row that counts the rest}.
    static std::string Remarks(std::u16string_view text);

    // What "Открыть..." says of a file of that name (UTF-8) and size in
    // bytes, which it does not read: empty when the editor takes it in.
    static std::string OpenRefusal(std::string_view name, std::int64_t size);
};
