#pragma once

#include <cstdint>
#include <cstdio>

// Reads integers from a model file the way the C runtime's "%d" conversion
// does (white space, optional sign, decimal digits), one character at a time
// with a single character pushed back, and keeps the line and column of the
// next character so that the reader can say where a problem begins.
// Unlike "%d", a value outside the 32-bit range is refused instead of being
// converted with undefined behaviour.
class ModelFileScanner {
public:
    // 1-based; lines are counted by '\n', so CR LF is one line break.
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

    explicit ModelFileScanner(std::FILE* file);

    // Skips white space; false when the input ends there.
    bool SkipWhiteSpace();

    // One "%d" conversion. On NotAnInteger nothing is stored in value.
    Outcome ReadInteger(std::int32_t& value);

    // Where the text that the last ReadInteger looked at begins.
    Position TokenStart() const { return tokenStart_; }
    // Where the next character is.
    Position Next() const { return position_; }

    // The stream's end-of-file or error indicator is set.
    bool AtEnd() const;
    bool ReadFailed() const;

private:
    int Get();
    void Unget(int c);

    std::FILE* file_;
    Position position_;
    Position beforeLastGet_;
    Position tokenStart_;
};
