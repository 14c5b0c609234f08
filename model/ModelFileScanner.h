// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Reads integers from a model file's text the way the C runtime's "%d"
// conversion reads them from a stream (white space, optional sign, decimal
// digits), one character at a time with a single character pushed back, and
// keeps the line and column of the next character so that the reader can say
// where a problem begins.
//
// A file's bytes are 8-bit text (UTF-8 or Windows-1251), where a column is a
// byte and a UTF-8 byte order mark at the very start is skipped: white space
// that takes no column. Bytes that start with the UTF-16 byte order mark
// (FF FE or FE FF) and come in whole 16-bit units are UTF-16 in that byte
// order, the mark skipped; there a column is a character, a surrogate pair
// one. The editor's text, already in UTF-16, is read the same way.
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

    // A file's bytes, which must outlive the scanner.
    explicit ModelFileScanner(std::string_view bytes);
    // Text in UTF-16, such as the editor's; nothing at its start is skipped.
    // It must outlive the scanner.
    explicit ModelFileScanner(std::u16string_view text);

    // Skips white space; false when the input ends there.
    bool SkipWhiteSpace();

    // One "%d" conversion. On NotAnInteger nothing is stored in value.
    Outcome ReadInteger(std::int32_t& value);

    // Where the text that the last ReadInteger looked at begins.
    Position TokenStart() const { return tokenStart_; }
    // Where the next character is.
    Position Next() const { return position_; }
    // The same as offsets in the input's units (bytes, or 16-bit units with
    // a file's byte order mark as unit 0): for the editor's text, indexes
    // into it.
    std::size_t TokenStartOffset() const { return tokenStartOffset_; }
    std::size_t NextOffset() const { return next_; }

    // A read has met the end of the bytes: the stream's end-of-file
    // indicator, which is set by reading past the last byte, not by
    // reaching it.
    bool AtEnd() const { return metEnd_; }

private:
    enum class Units { Bytes, Utf16LittleEndian, Utf16BigEndian, Utf16InMemory };

    static constexpr int kEnd = -1;

    int Unit(std::size_t index) const;
    int Get();
    void Unget(int c);

    Units units_ = Units::Bytes;
    const char* bytes_ = nullptr;
    const char16_t* text_ = nullptr;
    // In units.
    std::size_t size_ = 0;
    std::size_t next_ = 0;
    bool metEnd_ = false;
    Position position_;
    Position beforeLastGet_;
    Position tokenStart_;
    std::size_t tokenStartOffset_ = 0;
};
