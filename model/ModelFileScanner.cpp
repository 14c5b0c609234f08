// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFileScanner.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The "C" locale's white space; std::isspace would depend on the locale and
// is undefined for negative char values.
bool IsWhiteSpace(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(int c)
{
    return c >= '0' && c <= '9';
}

} // namespace

ModelFileScanner::ModelFileScanner(std::string_view bytes) : bytes_(bytes)
{
    // Editors that write UTF-8 may start the file with a byte order mark,
    // which the program's editor does not show: white space that takes no
    // column.
    if (bytes_.starts_with(kByteOrderMark))
        next_ = kByteOrderMark.size();
}

int ModelFileScanner::Get()
{
    beforeLastGet_ = position_;
    if (next_ == bytes_.size()) {
        metEnd_ = true;
        return kEnd;
    }
    const int c = static_cast<unsigned char>(bytes_[next_++]);
    // The editor breaks lines at CR, LF and CR LF alike; the LF of a CR LF
    // follows a break already made.
    const bool secondHalfOfCrLf = c == '\n' && next_ >= 2 && bytes_[next_ - 2] == '\r';
    if (c == '\r' || (c == '\n' && !secondHalfOfCrLf)) {
        ++position_.line;
        position_.column = 1;
    } else if (!secondHalfOfCrLf) {
        ++position_.column;
    }
    return c;
}

void ModelFileScanner::Unget(int c)
{
    // As pushing back EOF is for a stream: nothing moves.
    if (c == kEnd)
        return;
    --next_;
    position_ = beforeLastGet_;
}

bool ModelFileScanner::SkipWhiteSpace()
{
    int c = Get();
    while (IsWhiteSpace(c))
        c = Get();
    Unget(c);
    return c != kEnd;
}

ModelFileScanner::Outcome ModelFileScanner::ReadInteger(std::int32_t& value)
{
    const bool more = SkipWhiteSpace();
    tokenStart_ = position_;
    if (!more)
        return Outcome::EndOfInput;

    int c = Get();
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = Get();
    }
    if (!IsDigit(c)) {
        Unget(c);
        return Outcome::NotAnInteger;
    }

    // The magnitude stays within 64 bits: accumulation stops at the first
    // digit that takes it past the limit, the rest of the digits are only
    // consumed, as "%d" consumes them.
    const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
    std::int64_t magnitude = 0;
    bool outOfRange = false;
    while (IsDigit(c)) {
        if (!outOfRange) {
            magnitude = magnitude * 10 + (c - '0');
            outOfRange = magnitude > limit;
        }
        c = Get();
    }
    Unget(c);
    if (outOfRange)
        return Outcome::NotAnInteger;

    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return Outcome::Value;
}
