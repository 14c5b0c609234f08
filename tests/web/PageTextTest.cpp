// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct LoadCase {
    const char* name;
    // A std::string, so that it can hold zero bytes: the UTF-16 case passes its length of 4, as
    // its third byte is zero and would otherwise end the literal.
    std::string bytes;
    // PageText::Loaded, as the page parses it.
    std::string json;
};

// PrintToStringParamName also builds the test names from this output, so a case's name must be
// valid in a test name.
std::ostream& operator<<(std::ostream& out, const LoadCase& c)
{
    return out << c.name;
}

class PageTextLoadTest : public testing::TestWithParam<LoadCase> {};

// The places are in the units of the page's strings, the texts escaped unit
// by unit, so that a half of no surrogate pair and a line break reach the
// page as the window's editor holds them.
TEST_P(PageTextLoadTest, GivesTheTextItsEncodingAndTheProblemAsTheWindowPlacesIt)
{
    // Compared as text, so the order of the keys and the way each character is escaped count too.
    EXPECT_EQ(PageText::Loaded(GetParam().bytes), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PageTextLoadTest,
    testing::Values(
        LoadCase{"Clean", "1 2 3 4 5 6 7", R"({"encoding":"utf8","text":"1 2 3 4 5 6 7","problem":null})"},
        LoadCase{
            "WordThatIsNoNumber", "1 2 3 4 5 6 7\r\n2 1.5",
            R"({"encoding":"utf8","text":"1 2 3 4 5 6 7\u000a2 1.5","problem":{"start":16,"length":3,)"
            R"("line":2,"column":3,"excerpt":"1.5","invisible":[],"description":)"
            R"("\u0421\u0442\u0440\u043e\u043a\u0430 2, \u043f\u043e\u0437\u0438\u0446\u0438\u044f 3: \u00ab1.5\u00bb"}})"},
        LoadCase{
            "LoneHalfInUtf16", std::string("\xFF\xFE\x00\xD8", 4),
            R"j({"encoding":"utf16le","text":"\ud800","problem":{"start":0,"length":1,"line":1,"column":1,)j"
            R"j("excerpt":"\u27e8U+D800\u27e9","invisible":["\u043d\u0435\u0432\u0438\u0434\u0438\u043c\u044b\u0439 )j"
            R"j(\u0441\u0438\u043c\u0432\u043e\u043b"],"description":"\u0421\u0442\u0440\u043e\u043a\u0430 1, )j"
            R"j(\u043f\u043e\u0437\u0438\u0446\u0438\u044f 1: \u00ab\u27e8U+D800\u27e9\u00bb )j"
            R"j((\u043d\u0435\u0432\u0438\u0434\u0438\u043c\u044b\u0439 \u0441\u0438\u043c\u0432\u043e\u043b)"}})j"},
        LoadCase{"Windows1251", "\"\xEB\"\\",
                 R"({"encoding":"windows1251","text":"\"\u043b\"\\","problem":{"start":0,)"
                 R"("length":4,"line":1,"column":1,"excerpt":"\"\u043b\"\\","invisible":[],)"
                 R"("description":"\u0421\u0442\u0440\u043e\u043a\u0430 1, )"
                 R"(\u043f\u043e\u0437\u0438\u0446\u0438\u044f 1: \u00ab\"\u043b\"\\\u00bb"}})"}),
    testing::PrintToStringParamName());

// The first line has the same point at both ends and is 13 units long, so the second starts at 14
// after the break. Its 5 units are reported as 2 numbers, not 3, with the no-break space named as
// the reason.
TEST(PageTextRemarks, PlacesEachRemarkInTheTextWithItsWords)
{
    EXPECT_EQ(PageText::Remarks(u""), "[]");
    EXPECT_EQ(
        PageText::Remarks(u"0 1 2 3 1 2 3\n1 2\u00a03"),
        R"j([{"start":0,"length":13,"line":1,"column":1,"text":"\u0421\u0442\u0440\u043e\u043a\u0430 1: )j"
        R"j(\u043b\u0438\u043d\u0438\u044f 0 \u0432\u044b\u0440\u043e\u0436\u0434\u0430\u0435\u0442\u0441\u044f )j"
        R"j(\u0432 \u0442\u043e\u0447\u043a\u0443"},{"start":14,"length":5,"line":2,"column":1,"text":)j"
        R"j("\u0421\u0442\u0440\u043e\u043a\u0430 2: 2 \u0447\u0438\u0441\u043b\u0430 )j"
        R"j(\u0432\u043c\u0435\u0441\u0442\u043e 7 (\u043d\u0435\u0440\u0430\u0437\u0440\u044b\u0432\u043d\u044b\u0439 )j"
        R"j(\u043f\u0440\u043e\u0431\u0435\u043b)"}])j");
}

TEST(PageTextEncoded, TellsTheEncodingTheBytesAreIn)
{
    // Starts as the encoding asked for, so that the change to Utf8 proves the call wrote it. The
    // second call then has to set it back to Windows1251.
    TextEncoding written = TextEncoding::Windows1251;
    // Windows-1251 has no byte for "Ω": the text goes out in UTF-8.
    EXPECT_EQ(PageText::Encoded(u"1\n\u03A9", TextEncoding::Windows1251, written), "1\r\n\xCE\xA9");
    EXPECT_EQ(written, TextEncoding::Utf8);
    EXPECT_EQ(PageText::Encoded(u"\u043b", TextEncoding::Windows1251, written), "\xEB");
    EXPECT_EQ(written, TextEncoding::Windows1251);
    // An index that stands for no encoding gives nothing. The page passes encodings as indexes, so
    // the order of TextEncoding's values must hold.
    EXPECT_EQ(PageText::EncodingOf(5), std::nullopt);
    EXPECT_EQ(PageText::EncodingOf(3), TextEncoding::Utf16LittleEndian);
}

} // namespace
