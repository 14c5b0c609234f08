// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorBytes.h"

#include "CodePage1251.h"

#include <optional>

namespace {

// Converts a file's bytes to UTF-16 text with bare line feeds and back, carrying the encoding
// along with the result. Decoding goes from the most to the least demanding test: a UTF-16 mark,
// then strict UTF-8, then Windows-1251, which accepts any bytes and so has to come last. Encoding
// builds one buffer with the mark and CR LF in place, then converts it with or without the mark.
// The encoding returned can differ from the one asked for, so callers should keep the returned
// one.
constexpr char16_t kByteOrderMark = 0xFEFF;

bool IsHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// A CR always yields the line feed and swallows an LF right after it, so "a\r\n\rb" becomes
// "a\n\nb". Encode runs it as well, on text that may already hold CRs.
std::u16string WithLineFeeds(std::u16string_view text)
{
    std::u16string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            result += text[i];
            continue;
        }
        result += u'\n';
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
    }
    return result;
}

// The encoding of a file that starts with the UTF-16 byte order mark and
// holds whole units; an odd byte count is no UTF-16.
std::optional<TextEncoding> Utf16Of(std::string_view bytes)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    if (bytes.starts_with("\xFF\xFE"))
        return TextEncoding::Utf16LittleEndian;
    if (bytes.starts_with("\xFE\xFF"))
        return TextEncoding::Utf16BigEndian;
    return std::nullopt;
}

// Unit by unit: a lone half of a surrogate pair stays, so that the next save
// writes the file as it was.
std::u16string FromUtf16(std::string_view bytes, TextEncoding encoding)
{
    const bool little = encoding == TextEncoding::Utf16LittleEndian;
    std::u16string text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned first, or a byte from 0x80 up would sign-extend and spoil the other half of the
        // unit. Little-endian FF FE gives 0xFEFF: the mark is decoded like any unit and left for
        // Decode to drop.
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = little ? char16_t(first | second << 8) : char16_t(first << 8 | second);
    }
    return text;
}

std::string ToUtf16(std::u16string_view text, TextEncoding encoding)
{
    const bool little = encoding == TextEncoding::Utf16LittleEndian;
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, no
// sequence cut off at the end. Nothing when the bytes are not UTF-8.
std::optional<std::u16string> FromUtf8(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            text += char16_t(lead);
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t c = 0;
        char32_t lowest = 0;
        // C0 and C1 could only start overlong forms, 80 to BF are continuation bytes, and F5
        // upwards would pass U+10FFFF; all of them fall to the last branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, c = lead & 0x1F, lowest = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, c = lead & 0x0F, lowest = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, c = lead & 0x07, lowest = 0x10000;
        } else {
            return std::nullopt;
        }
        // Keeps the reads of bytes[i + k] below inside the input.
        if (bytes.size() - i < length)
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = c << 6 | (next & 0x3F);
        }
        // The lead byte alone does not rule these out: E0 80 80 gives 0, below 0x800, and ED A0 80
        // gives the surrogate 0xD800.
        if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        if (c < 0x10000) {
            text += char16_t(c);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction; its top ten bits give D83D, its low ten
            // DE00.
            text += char16_t(0xD800 + ((c - 0x10000) >> 10));
            text += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        i += length;
    }
    return text;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // The reverse of the split in FromUtf8: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // U+1F600. The low half is then skipped.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
            bytes += '?';
            continue;
        }
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            bytes += char(0xC0 | c >> 6);
            bytes += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // U+20AC becomes E2 82 AC: four bits in the lead byte, then six in each of the others.
            bytes += char(0xE0 | c >> 12);
            bytes += char(0x80 | (c >> 6 & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xF0 | c >> 18);
            bytes += char(0x80 | (c >> 12 & 0x3F));
            bytes += char(0x80 | (c >> 6 & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

} // namespace

DecodedText EditorBytes::Decode(std::string_view bytes)
{
    // The view refers to a temporary string that lives until the end of the full expression, by
    // which time WithLineFeeds has made its own copy.
    if (const std::optional<TextEncoding> utf16 = Utf16Of(bytes))
        return {WithLineFeeds(std::u16string_view(FromUtf16(bytes, *utf16)).substr(1)), *utf16};
    // An empty file ends here as empty Utf8 text.
    if (const std::optional<std::u16string> utf8 = FromUtf8(bytes)) {
        if (!utf8->starts_with(kByteOrderMark))
            return {WithLineFeeds(*utf8), TextEncoding::Utf8};
        return {WithLineFeeds(std::u16string_view(*utf8).substr(1)), TextEncoding::Utf8WithBom};
    }
    return {WithLineFeeds(CodePage1251::Decode(bytes)), TextEncoding::Windows1251};
}

EncodedBytes EditorBytes::Encode(std::u16string_view text, TextEncoding encoding)
{
    std::u16string onDisk;
    onDisk.reserve(text.size() + 1);
    onDisk += kByteOrderMark;
    // Reducing breaks to "\n" first keeps an existing CR LF from turning into CR CR LF.
    for (const char16_t c : WithLineFeeds(text)) {
        if (c == u'\n')
            onDisk += u'\r';
        onDisk += c;
    }
    // Both views point into onDisk, so it must not change from here on.
    const std::u16string_view withMark(onDisk);
    const std::u16string_view withoutMark = withMark.substr(1);
    if (encoding == TextEncoding::Windows1251) {
        // "яю" or "юя" first, in whole units, would read back as UTF-16.
        if (auto encoded = CodePage1251::Encode(withoutMark); encoded && !Utf16Of(*encoded))
            return {std::move(*encoded), encoding};
        // Changing the encoding here leads past the branches below to plain UTF-8 without a mark.
        encoding = TextEncoding::Utf8;
    }
    if (encoding == TextEncoding::Utf16LittleEndian || encoding == TextEncoding::Utf16BigEndian)
        return {ToUtf16(withMark, encoding), encoding};
    if (encoding == TextEncoding::Utf8WithBom)
        return {ToUtf8(withMark), encoding};
    return {ToUtf8(withoutMark), TextEncoding::Utf8};
}
