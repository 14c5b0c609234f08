// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextEncoding.h"
#include "VisibleText.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ModelFileReport;

// Where the text that the reader stumbled on lies in the editor's text, so
// the student sees the mistake itself: the word that is no number, the group
// that breaks off, the text line whose count of numbers put the groups out
// of step, or the text line after the fiftieth group.
struct TextProblem {
    // In the editor's text, in UTF-16 units.
    std::size_t start = 0;
    std::size_t length = 0;
    // As the student counts them: the editor's lines and the characters of
    // the line, from 1 (a surrogate pair is one).
    int line = 0;
    int column = 0;
    // The offending text, on one line, invisible characters by their
    // stand-ins (VisibleText::Quote): at most 20 characters, a whole text
    // line at most 40.
    std::u16string excerpt;
    // The invisible characters in the excerpt, which the description names.
    std::vector<VisibleText::Kind> invisible;
    // When a text line with other than seven numbers is to blame: the remark
    // on it, which names the line instead of the place, "Строка 4: 6 чисел
    // вместо 7".
    std::u16string lineRemark;

    // "Строка 3, позиция 9: «1.5»", "Строка 3, позиция 1: «0⍽10»
    // (неразрывный пробел)", or the line remark.
    std::u16string Description() const;

    // The reader counts lines, and bytes of the file (characters of a UTF-16
    // file); the editor holds the same text as characters, its line breaks
    // as "\n". Nothing when the report has no position or it lies outside
    // the text.
    //
    // A group that the file ends inside means that the groups were out of
    // step with the text lines: then the first text line with other than
    // seven numbers is to blame, unless the group is that line, a last line
    // cut short.
    static std::optional<TextProblem> Find(std::u16string_view text, TextEncoding encoding,
                                           const ModelFileReport& report);
};
