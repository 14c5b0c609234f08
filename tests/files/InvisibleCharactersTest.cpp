// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InvisibleCharacters.h"

#include "QStringPrinter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Kind = InvisibleCharacters::Kind;

// One row of the Quote table: text and maxCharacters go in, and quoted and kinds are what the
// returned excerpt must hold. The name also becomes part of the test's name, so it has to be
// unique and made of ASCII letters, digits or underscores, as GoogleTest requires.
struct QuoteCase {
    const char* name;
    QString text;
    // The limit counts characters as shown, with the ellipsis among them: "12345" at 3 gives
    // "12…", two characters and the ellipsis.
    qsizetype maxCharacters;
    QString quoted;
    // Each kind stands once, at its first appearance, and the order matters because the lists are
    // compared element by element.
    QList<Kind> kinds;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const QuoteCase& c, std::ostream* out)
{
    *out << c.name;
}

const QuoteCase kCases[] = {
    {"Visible", u"0 10 Ж \U0001F600"_s, 20, u"0 10 Ж \U0001F600"_s, {}},
    {"OnOneLine", u"  1 \n\n 2\r\n3  "_s, 20, u"1 2 3"_s, {}},
    {"NoBreakSpaces", u"0\u00A010\u202F1\u20072"_s, 20, u"0⍽10⍽1⍽2"_s, {Kind::NoBreakSpace}},
    {"Tab", u"1\t\t2"_s, 20, u"1→→2"_s, {Kind::Tab}},
    {"CtrlZ", u"6\x1A"_s, 20, u"6⟨^Z⟩"_s, {Kind::CtrlZ}},
    {"ByteOrderMark", u"\uFEFF0"_s, 20, u"⟨BOM⟩0"_s, {Kind::ByteOrderMark}},
    {"ControlsInCaretNotation",
     QString(QChar(0)) + u"\x01\x1F\v\f\x7F"_s,
     20,
     u"⟨^@⟩⟨^A⟩⟨^_⟩⟨^K⟩⟨^L⟩⟨^?⟩"_s,
     {Kind::Control}},
    {"C1ControlByItsCode", u"1\u00852\u0098"_s, 20, u"1⟨U+0085⟩2⟨U+0098⟩"_s, {Kind::Control}},
    {"OtherInvisibleCharacters",
     u"1\u200B2\u2003\u00AD\u2028"_s + QChar(0xD800),
     20,
     u"1⟨U+200B⟩2⟨U+2003⟩⟨U+00AD⟩⟨U+2028⟩⟨U+D800⟩"_s,
     {Kind::OtherInvisible}},
    {"KindsInTheOrderTheyAppear",
     u"\u00A0\t\u00A0\x1A"_s,
     20,
     u"⍽→⍽⟨^Z⟩"_s,
     {Kind::NoBreakSpace, Kind::Tab, Kind::CtrlZ}},
    // A stand-in and a surrogate pair are one character; what is cut off
    // is not named.
    {"ShortenedByCharacters", u"12345"_s, 3, u"12…"_s, {}},
    {"StandInsCountOnce", u"\t\t\t\t"_s, 3, u"→→…"_s, {Kind::Tab}},
    {"CutOffIsNotNamed", u"abc\t"_s, 3, u"ab…"_s, {}},
    {"SurrogatePairsCountOnce", u"a\U0001F600\U0001F600b"_s, 3, u"a\U0001F600…"_s, {}},
    {"FitsExactly", u"a\tc"_s, 3, u"a→c"_s, {Kind::Tab}},
};

class InvisibleCharactersTest : public ::testing::TestWithParam<QuoteCase> {};

// Runs once per row of kCases and checks the shown text and the kinds separately, so a failure
// tells which of them is wrong.
TEST_P(InvisibleCharactersTest, QuotesWithStandInsAndNamesTheKinds)
{
    const QuoteCase& c = GetParam();
    const InvisibleCharacters::Excerpt excerpt = InvisibleCharacters::Quote(c.text, c.maxCharacters);
    EXPECT_EQ(excerpt.text, c.quoted);
    EXPECT_EQ(excerpt.kinds, c.kinds);
}

INSTANTIATE_TEST_SUITE_P(Texts, InvisibleCharactersTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(InvisibleCharacters, InWordsLeavesOutTheReadersWhiteSpace)
{
    // Tab, vertical tab and form feed separate words for the reader, so of the invisible
    // characters here only the no-break space and Ctrl+Z are reported. The parentheses keep the
    // macro from splitting the list at its comma.
    EXPECT_EQ(InvisibleCharacters::InWords(u"1\t2\u00A03 \v\f\x1A 4"_s),
              (QList<Kind>{Kind::NoBreakSpace, Kind::CtrlZ}));
    EXPECT_EQ(InvisibleCharacters::InWords(u"1\t2 3\v4"_s), QList<Kind>{});
}

// The window says them in Russian; wireframe-render in English unless its
// translation is installed.
TEST(InvisibleCharacters, NamesInEitherLanguage)
{
    // Holds the kinds in the order in which both expected strings name them, joined by a comma and
    // a space.
    const QList<Kind> all = {Kind::NoBreakSpace,  Kind::Tab,     Kind::CtrlZ,
                             Kind::ByteOrderMark, Kind::Control, Kind::OtherInvisible};
    EXPECT_EQ(InvisibleCharacters::RussianNames(all),
              u"неразрывный пробел, табуляция, символ Ctrl+Z, метка порядка байтов, управляющий символ, "
              u"невидимый символ"_s);
    // This test installs no translator, so the English source words come back.
    EXPECT_EQ(InvisibleCharacters::TranslatedNames(all),
              u"no-break space, tab, Ctrl+Z character, byte order mark, control character, invisible character"_s);
    // No kinds give an empty string, with no stray separator.
    EXPECT_EQ(InvisibleCharacters::RussianNames({}), QString());
}

} // namespace
