// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// What a student gets wrong in a model's text although the reader may take
// it without complaint: the window lists these under the editor and
// wireframe-render prints them as warnings. The reader takes the text as one
// stream of groups of seven numbers; these checks also look at it line by
// line, where the student wrote it.
class ModelTextChecks {
public:
    static constexpr int kNumbersPerLine = 7;
    static constexpr std::int32_t kLowest = 0;
    static constexpr std::int32_t kHighest = 100;

    struct Remark {
        enum class Kind {
            // A text line with other than seven numbers (white-space separated
            // words; a line of white space alone is fine).
            WrongCount,
            // A line of the model with a coordinate outside 0..100.
            OutOfRange,
            // A line of the model whose two ends are one point.
            Point,
            // A line of the model that is an earlier one again, either way
            // round.
            Repeat,
            // Content after the 50th line of the model, which the reader
            // leaves unread.
            PastCapacity,
        };

        Kind kind = Kind::WrongCount;
        // Where the text the remark is about begins: the 1-based text line,
        // and the column in characters (a surrogate pair is one).
        int line = 0;
        int column = 0;
        // That text, in the text's 16-bit units: the words of the line, the
        // coordinate out of range, the numbers of the model line, or the
        // content past the 50th line to the end of its text line.
        std::size_t start = 0;
        std::size_t length = 0;

        // WrongCount: how many words the line holds.
        int count = 0;
        // OutOfRange, Point, Repeat: the model line, from 0 as the program
        // numbers them.
        int modelLine = -1;
        // OutOfRange: the first coordinate outside.
        std::int32_t value = 0;
        // Repeat: the model line it repeats, and where that one begins.
        int earlierModelLine = -1;
        int earlierLine = 0;
        int earlierColumn = 0;

        bool operator==(const Remark&) const = default;
    };

    // The remarks in the order of their places in the text. The model lines
    // are judged as the reader fills them (ModelFileScanner, groups of seven
    // up to the first that breaks off, at most fifty), at the text of their
    // numbers. Remarks on text lines stop at the 50th line that holds words
    // and before the content the reader leaves, where they no longer tell
    // the student anything. Linear in the text's length.
    static std::vector<Remark> Check(std::u16string_view text);
};
