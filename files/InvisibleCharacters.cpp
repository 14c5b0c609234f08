// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InvisibleCharacters.h"

#include <QStringList>

#include <array>
#include <optional>

namespace {

using Kind = InvisibleCharacters::Kind;

struct Names {
    const char* russian;
    const char* english;
};

// In the order of Kind.
const std::array<Names, 6> kNames = {{
    {"неразрывный пробел", QT_TRANSLATE_NOOP("InvisibleCharacters", "no-break space")},
    {"табуляция", QT_TRANSLATE_NOOP("InvisibleCharacters", "tab")},
    {"символ Ctrl+Z", QT_TRANSLATE_NOOP("InvisibleCharacters", "Ctrl+Z character")},
    {"метка порядка байтов", QT_TRANSLATE_NOOP("InvisibleCharacters", "byte order mark")},
    {"управляющий символ", QT_TRANSLATE_NOOP("InvisibleCharacters", "control character")},
    {"невидимый символ", QT_TRANSLATE_NOOP("InvisibleCharacters", "invisible character")},
}};

std::optional<Kind> KindOf(char32_t c)
{
    // Most of a model: digits, spaces, signs.
    if (c >= 0x20 && c < 0x7F)
        return std::nullopt;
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
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
        return Kind::OtherInvisible;
    default:
        return std::nullopt;
    }
}

QString StandIn(char32_t c, Kind kind)
{
    switch (kind) {
    case Kind::NoBreakSpace:
        return QStringLiteral("⍽");
    case Kind::Tab:
        return QStringLiteral("→");
    case Kind::CtrlZ:
        return QStringLiteral("⟨^Z⟩");
    case Kind::ByteOrderMark:
        return QStringLiteral("⟨BOM⟩");
    case Kind::Control:
        // The caret notation of terminals: ^@ for NUL, ^? for DEL.
        if (c < 0x20 || c == 0x7F)
            return QStringLiteral("⟨^%1⟩").arg(QChar(char16_t(c ^ 0x40)));
        break;
    case Kind::OtherInvisible:
        break;
    }
    return QStringLiteral("⟨U+%1⟩").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
}

// The character at i, a surrogate pair as one; advances i past it.
char32_t NextCharacter(QStringView text, qsizetype& i)
{
    const QChar c = text[i++];
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    return c.unicode();
}

bool IsCollapsed(QChar c)
{
    return c == u' ' || c == u'\n' || c == u'\r';
}

bool IsReaderWhiteSpace(char32_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

QString Joined(const QList<Kind>& kinds, bool translated)
{
    QStringList names;
    for (const Kind kind : kinds) {
        const Names& name = kNames[std::size_t(kind)];
        names << (translated ? QCoreApplication::translate("InvisibleCharacters", name.english)
                             : QString::fromUtf8(name.russian));
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

InvisibleCharacters::Excerpt InvisibleCharacters::Quote(QStringView text, qsizetype maxCharacters)
{
    // On one line first, so that the length counts what is shown.
    QString flat;
    flat.reserve(text.size());
    bool space = false;
    for (const QChar c : text) {
        if (IsCollapsed(c)) {
            space = !flat.isEmpty();
            continue;
        }
        if (space)
            flat += u' ';
        space = false;
        flat += c;
    }

    qsizetype characters = 0;
    for (qsizetype i = 0; i < flat.size();) {
        NextCharacter(flat, i);
        ++characters;
    }
    const bool shortened = characters > maxCharacters;
    const qsizetype kept = shortened ? maxCharacters - 1 : characters;

    Excerpt excerpt;
    qsizetype i = 0;
    for (qsizetype n = 0; n < kept; ++n) {
        const qsizetype from = i;
        const char32_t c = NextCharacter(flat, i);
        if (const std::optional<Kind> kind = KindOf(c)) {
            excerpt.text += StandIn(c, *kind);
            if (!excerpt.kinds.contains(*kind))
                excerpt.kinds << *kind;
        } else {
            excerpt.text += QStringView(flat).sliced(from, i - from);
        }
    }
    if (shortened)
        excerpt.text += u'…';
    return excerpt;
}

QString InvisibleCharacters::Shown(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype from = i;
        const char32_t c = NextCharacter(text, i);
        if (const std::optional<Kind> kind = KindOf(c))
            shown += StandIn(c, *kind);
        else
            shown += text.sliced(from, i - from);
    }
    return shown;
}

QList<InvisibleCharacters::Kind> InvisibleCharacters::InWords(QStringView text)
{
    QList<Kind> kinds;
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = NextCharacter(text, i);
        if (IsReaderWhiteSpace(c))
            continue;
        if (const std::optional<Kind> kind = KindOf(c); kind && !kinds.contains(*kind))
            kinds << *kind;
    }
    return kinds;
}

QString InvisibleCharacters::RussianNames(const QList<Kind>& kinds)
{
    return Joined(kinds, false);
}

QString InvisibleCharacters::TranslatedNames(const QList<Kind>& kinds)
{
    return Joined(kinds, true);
}
