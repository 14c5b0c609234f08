// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads integers from a model file's bytes the way the C runtime's "%d"
// conversion reads them from a stream (white space, optional sign, decimal
// digits), one character at a time with a single character pushed back, and
// keeps the line and column of the next character so that the reader can say
// where a problem begins. A UTF-8 byte order mark at the very start is
// skipped: white space that takes no column.
// Unlike "%d", a value outside the 32-bit range is refused instead of being
// converted with undefined behaviour.
class ModelFileScanner {
public:
    // 1-based; CR, LF and CR LF each count as one line break, as in the
    // program's editor.
    struct Position {
        int line = 1;
        int column = 1;

        bool operator==(const Position&) const = default;
    };

    enum class Outcome {
        Value,
        EndOfInput,   // the input ended before anything but white space
        NotAnInteger, // a character that cannot start a number, a bare sign, or a value out of range
    };

    // The bytes must outlive the scanner.
    explicit ModelFileScanner(std::string_view bytes);

    // Skips white space; false when the input ends there.
    bool SkipWhiteSpace();

    // One "%d" conversion. On NotAnInteger nothing is stored in value.
    Outcome ReadInteger(std::int32_t& value);

    // Where the text that the last ReadInteger looked at begins.
    Position TokenStart() const { return tokenStart_; }
    // Where the next character is.
    Position Next() const { return position_; }

    // A read has met the end of the bytes: the stream's end-of-file
    // indicator, which is set by reading past the last byte, not by
    // reaching it.
    bool AtEnd() const { return metEnd_; }

private:
    static constexpr int kEnd = -1;

    int Get();
    void Unget(int c);

    std::string_view bytes_;
    std::size_t next_ = 0;
    bool metEnd_ = false;
    Position position_;
    Position beforeLastGet_;
    Position tokenStart_;
};
