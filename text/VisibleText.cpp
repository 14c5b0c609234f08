// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VisibleText.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using Kind = VisibleText::Kind;

// In the order of Kind.
const std::array<std::u16string_view, 6> kRussianNames = {
    u"неразрывный пробел",   u"табуляция",          u"символ Ctrl+Z",
    u"метка порядка байтов", u"управляющий символ", u"невидимый символ",
};

// Finds characters that the eye would miss and puts visible marks in their place. Quote, Shown and
// InWords walk UTF-16 text through NextCharacter and ask KindOf about each character; a kind found
// there becomes a mark through StandIn or is gathered by AddOnce. Quote first squeezes the text
// onto one line and then shortens it, while Shown keeps it whole and InWords passes over the
// reader's white space. Both ends of a range belong to it, and the table of ranges must stay
// sorted and free of overlaps for the binary search.
struct Range {
    char32_t first;
    char32_t last;
};

// The spaces, line and paragraph separators, format characters and
// surrogates of Unicode 14 (the categories Zs, Zl, Zp, Cf, Cs) above the
// controls.
constexpr std::array<Range, 26> kInvisibleRanges = {{
    {0x0020, 0x0020},   {0x00A0, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x1680, 0x1680},
    {0x180E, 0x180E},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x2064},   {0x2066, 0x206F},
    {0x3000, 0x3000},   {0xD800, 0xDFFF},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

bool IsInvisibleCategory(char32_t c)
{
    // Finds the first range that ends at or after c; c is inside only if that range has also
    // begun. For 0x2010 the search passes 0x200F and stops at the range from 0x2028, which begins
    // too late, so the character counts as visible.
    const auto found = std::lower_bound(kInvisibleRanges.begin(), kInvisibleRanges.end(), c,
                                        [](const Range& range, char32_t code) { return range.last < code; });
    return found != kInvisibleRanges.end() && found->first <= c;
}

std::optional<Kind> KindOf(char32_t c)
{
    // Most of a model: digits, spaces, signs.
    if (c >= 0x20 && c < 0x7F)
        return std::nullopt;
    // The special kinds must be tested before the general ones: U+00A0, U+2007, U+202F and U+FEFF
    // also lie in the table, and the tab and 0x1A are also below 0x20.
    switch (c) {
    case u'\t':
        return Kind::Tab;
    case 0x1A:
        return Kind::CtrlZ;
    case 0xFEFF:
        return Kind::ByteOrderMark;
    case 0x00A0:
    case 0x2007:
    case 0x202F:
        return Kind::NoBreakSpace;
    default:
        break;
    }
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
        return Kind::Control;
    if (IsInvisibleCategory(c))
        return Kind::OtherInvisible;
    return std::nullopt;
}

std::u16string StandIn(char32_t c, Kind kind)
{
    switch (kind) {
    case Kind::NoBreakSpace:
        return u"⍽";
    case Kind::Tab:
        return u"→";
    case Kind::CtrlZ:
        return u"⟨^Z⟩";
    case Kind::ByteOrderMark:
        return u"⟨BOM⟩";
    case Kind::Control:
        // The caret notation of terminals: ^@ for NUL, ^? for DEL.
        if (c < 0x20 || c == 0x7F)
            return std::u16string(u"⟨^") + char16_t(c ^ 0x40) + u"⟩";
        // Controls from 0x80 to 0x9F have no caret form here and go on to the hexadecimal one.
        break;
    case Kind::OtherInvisible:
        break;
    }
    std::u16string hex;
    // Takes the lowest digit first and puts each next one in front, with zeros up to four digits:
    // 0x85 gives 0085, 0xE0001 gives E0001.
    for (char32_t rest = c; rest != 0 || hex.size() < 4; rest >>= 4)
        hex.insert(hex.begin(), u"0123456789ABCDEF"[rest & 0xF]);
    return u"⟨U+" + hex + u"⟩";
}

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The character at i, a surrogate pair as one; advances i past it.
char32_t NextCharacter(std::u16string_view text, std::size_t& i)
{
    const char16_t c = text[i++];
    // The bounds test must precede the look at the second half. A half without its partner comes
    // back as itself, and KindOf then calls it OtherInvisible.
    if (IsHighSurrogate(c) && i < text.size() && IsLowSurrogate(text[i]))
        return 0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[i++] - 0xDC00);
    return c;
}

bool IsCollapsed(char16_t c)
{
    return c == u' ' || c == u'\n' || c == u'\r';
}

bool IsReaderWhiteSpace(char32_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

void AddOnce(std::vector<Kind>& kinds, Kind kind)
{
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
        kinds.push_back(kind);
}

} // namespace

VisibleText::Excerpt VisibleText::Quote(std::u16string_view text, std::size_t maxCharacters)
{
    // On one line first, so that the length counts what is shown.
    std::u16string flat;
    flat.reserve(text.size());
    bool space = false;
    for (const char16_t c : text) {
        if (IsCollapsed(c)) {
            // The space is held back until another character follows, which drops it at both ends:
            // " a \r\n b " becomes "a b".
            space = !flat.empty();
            continue;
        }
        if (space)
            flat += u' ';
        space = false;
        flat += c;
    }

    std::size_t characters = 0;
    for (std::size_t i = 0; i < flat.size();) {
        NextCharacter(flat, i);
        ++characters;
    }
    const bool shortened = characters > maxCharacters;
    // The "…" takes one of the allowed places: with a limit of 20, a text of 25 characters keeps
    // 19. The test for zero keeps the unsigned subtraction from wrapping around.
    const std::size_t kept = shortened ? (maxCharacters > 0 ? maxCharacters - 1 : 0) : characters;

    Excerpt excerpt;
    std::size_t i = 0;
    for (std::size_t n = 0; n < kept; ++n) {
        const std::size_t from = i;
        const char32_t c = NextCharacter(flat, i);
        if (const std::optional<Kind> kind = KindOf(c)) {
            excerpt.text += StandIn(c, *kind);
            AddOnce(excerpt.kinds, *kind);
        } else {
            // Copies the units passed over, so a surrogate pair keeps both halves.
            excerpt.text += std::u16string_view(flat).substr(from, i - from);
        }
    }
    if (shortened)
        excerpt.text += u'…';
    return excerpt;
}

std::u16string VisibleText::Shown(std::u16string_view text)
{
    std::u16string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t from = i;
        const char32_t c = NextCharacter(text, i);
        if (const std::optional<Kind> kind = KindOf(c))
            shown += StandIn(c, *kind);
        else
            shown += text.substr(from, i - from);
    }
    return shown;
}

std::vector<VisibleText::Kind> VisibleText::InWords(std::u16string_view text)
{
    std::vector<Kind> kinds;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCharacter(text, i);
        // Must come before KindOf, which would report a tab, \v or \f although they merely
        // separate words.
        if (IsReaderWhiteSpace(c))
            continue;
        if (const std::optional<Kind> kind = KindOf(c))
            AddOnce(kinds, *kind);
    }
    return kinds;
}

std::u16string VisibleText::RussianNames(const std::vector<Kind>& kinds)
{
    std::u16string names;
    for (const Kind kind : kinds) {
        if (!names.empty())
            names += u", ";
        names += kRussianNames[std::size_t(kind)];
    }
    return names;
}
