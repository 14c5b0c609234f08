// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFileScanner.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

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

bool IsHighSurrogate(int c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(int c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

ModelFileScanner::ModelFileScanner(std::string_view bytes) : bytes_(bytes.data()), size_(bytes.size())
{
    // Editors that write UTF-8 may start the file with a byte order mark,
    // which the program's editor does not show: white space that takes no
    // column.
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        next_ = kUtf8ByteOrderMark.size();
        return;
    }
    // Notepad's "Unicode". An odd number of bytes is no UTF-16, and the
    // editor takes such a file as 8-bit text too.
    const bool little = bytes.starts_with(kUtf16LittleEndianMark);
    if ((little || bytes.starts_with(kUtf16BigEndianMark)) && bytes.size() % 2 == 0) {
        units_ = little ? Units::Utf16LittleEndian : Units::Utf16BigEndian;
        size_ = bytes.size() / 2;
        next_ = 1;
    }
}

ModelFileScanner::ModelFileScanner(std::u16string_view text)
    : units_(Units::Utf16InMemory),
      text_(text.data()),
      size_(text.size())
{
}

int ModelFileScanner::Unit(std::size_t index) const
{
    const auto byte = [this](std::size_t i) { return int(static_cast<unsigned char>(bytes_[i])); };
    switch (units_) {
    case Units::Bytes:
        return byte(index);
    case Units::Utf16LittleEndian:
        return byte(2 * index) | byte(2 * index + 1) << 8;
    case Units::Utf16BigEndian:
        return byte(2 * index) << 8 | byte(2 * index + 1);
    case Units::Utf16InMemory:
        return text_[index];
    }
    return kEnd;
}

int ModelFileScanner::Get()
{
    beforeLastGet_ = position_;
    if (next_ == size_) {
        metEnd_ = true;
        return kEnd;
    }
    const int c = Unit(next_++);
    const int previous = next_ >= 2 ? Unit(next_ - 2) : kEnd;
    // The editor breaks lines at CR, LF and CR LF alike; the LF of a CR LF
    // follows a break already made. The second half of a surrogate pair
    // belongs to the character the first began.
    const bool secondHalfOfCrLf = c == '\n' && previous == '\r';
    const bool secondHalfOfPair = IsLowSurrogate(c) && IsHighSurrogate(previous);
    if (c == '\r' || (c == '\n' && !secondHalfOfCrLf)) {
        ++position_.line;
        position_.column = 1;
    } else if (!secondHalfOfCrLf && !secondHalfOfPair) {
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
    tokenStartOffset_ = next_;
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
