// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InvisibleCharacters.h"

#include "Utf16.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace {

using Kind = InvisibleCharacters::Kind;

// In the order of Kind.
const std::array<const char*, 6> kEnglishNames = {
    QT_TRANSLATE_NOOP("InvisibleCharacters", "no-break space"),
    QT_TRANSLATE_NOOP("InvisibleCharacters", "tab"),
    QT_TRANSLATE_NOOP("InvisibleCharacters", "Ctrl+Z character"),
    QT_TRANSLATE_NOOP("InvisibleCharacters", "byte order mark"),
    QT_TRANSLATE_NOOP("InvisibleCharacters", "control character"),
    QT_TRANSLATE_NOOP("InvisibleCharacters", "invisible character"),
};

// Copies element by element, so the order VisibleText gives the kinds is kept.
QList<Kind> ToList(const std::vector<Kind>& kinds)
{
    return QList<Kind>(kinds.begin(), kinds.end());
}

} // namespace

InvisibleCharacters::Excerpt InvisibleCharacters::Quote(QStringView text, qsizetype maxCharacters)
{
    // A negative maximum would wrap to a huge std::size_t, so it is raised to 0 first: -1 asks for
    // 0 characters.
    VisibleText::Excerpt quoted =
        VisibleText::Quote(Utf16::Of(text), std::size_t(std::max<qsizetype>(maxCharacters, 0)));
    return {Utf16::ToQString(quoted.text), ToList(quoted.kinds)};
}

QString InvisibleCharacters::Shown(QStringView text)
{
    return Utf16::ToQString(VisibleText::Shown(Utf16::Of(text)));
}

QList<InvisibleCharacters::Kind> InvisibleCharacters::InWords(QStringView text)
{
    return ToList(VisibleText::InWords(Utf16::Of(text)));
}

QString InvisibleCharacters::RussianNames(const QList<Kind>& kinds)
{
    return Utf16::ToQString(VisibleText::RussianNames(std::vector<Kind>(kinds.begin(), kinds.end())));
}

// Translates at run time, name by name; where no translation is installed, the English source text
// comes back. Names follow the order of kinds, repeats included, and an empty list gives an empty
// string.
QString InvisibleCharacters::TranslatedNames(const QList<Kind>& kinds)
{
    QStringList names;
    // The kind's value is the index, so kEnglishNames must follow the enum's order and cover each
    // kind. The context must equal the one in QT_TRANSLATE_NOOP for the lookup to match.
    for (const Kind kind : kinds)
        names << QCoreApplication::translate("InvisibleCharacters", kEnglishNames[std::size_t(kind)]);
    return names.join(QStringLiteral(", "));
}
