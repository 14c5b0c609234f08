// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelTextChecks.h"
#include "VisibleText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A remark of ModelTextChecks on the editor's text, placed and worded for
// the list under the editor, where a click selects its text.
struct TextRemark {
    // The text it is about, in the editor's text, in UTF-16 units.
    std::size_t start = 0;
    std::size_t length = 0;
    // As the student counts them: the editor's line and the character in
    // it, from 1.
    int line = 0;
    int column = 0;
    // For the student, starting with the line: "Строка 4: 6 чисел вместо 7",
    // "Строка 5: координата 120 вне 0..100 (линия 3)".
    std::u16string text;
    // Its kind and numbers, for wireframe-render's own words.
    ModelTextChecks::Remark remark;
    // Invisible characters among the words of a line with other than seven
    // numbers, which the text names: they are why the count is not what the
    // student sees.
    std::vector<VisibleText::Kind> invisible;

    // The remarks on the editor's text (lines separated by "\n"), in the
    // order of the text; linear in its length, for the window to run as the
    // student types.
    static std::vector<TextRemark> FindAll(std::u16string_view editorText);

    // "1 число", "3 числа", "6 чисел".
    static std::u16string RussianNumbers(int count);
};
