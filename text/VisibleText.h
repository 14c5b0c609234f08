// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Characters that the editor shows as nothing or as a plain space, so that a
// student cannot see why "0 10" is no two numbers. Every excerpt the window,
// wireframe-render or the page quotes shows them by a visible stand-in and
// names them; the stand-ins have glyphs in DejaVu Sans, which the program's
// fonts fall back to.
class VisibleText {
public:
    enum class Kind {
        NoBreakSpace,   // U+00A0, and U+2007 and U+202F, which are no-break spaces too
        Tab,            // white space to the reader, but no space to the eye
        CtrlZ,          // 0x1A, which ended a file under DOS
        ByteOrderMark,  // U+FEFF after the start of the file
        Control,        // the other controls: C0, DEL, C1
        OtherInvisible, // other spaces, format characters, a half of no surrogate pair
    };

    struct Excerpt {
        std::u16string text;
        // Each kind once, in the order it first appears in the text.
        std::vector<Kind> kinds;
    };

    // The text as quoted, on one line: each line break or run of spaces is
    // one space, none at the ends; then at most maxCharacters characters
    // (a surrogate pair is one), the last of them "…" when the text is
    // longer; each invisible character by its stand-in: ⍽ for a no-break
    // space, → for a tab, ⟨^Z⟩ for Ctrl+Z, ⟨BOM⟩ for a byte order mark, ⟨^@⟩
    // to ⟨^_⟩ and ⟨^?⟩ for the other C0 controls and DEL, ⟨U+0085⟩ for the
    // rest.
    static Excerpt Quote(std::u16string_view text, std::size_t maxCharacters);

    // The text as it is, each invisible character by its stand-in as Quote
    // shows it: a line of a file shown whole, white space and all.
    static std::u16string Shown(std::u16string_view text);

    // The kinds among the words of the text: the invisible characters that
    // the reader does not take for white space, which join two numbers into
    // one word or make a word no number.
    static std::vector<Kind> InWords(std::u16string_view text);

    // "неразрывный пробел, табуляция".
    static std::u16string RussianNames(const std::vector<Kind>& kinds);
};
