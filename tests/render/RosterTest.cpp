// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Roster.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A row as the test states it: row, folder, name, variant.
struct Line {
    // Counted from 1 with the header included, so the first student under a header on the first
    // line is row 2.
    int row;
    QString folder;
    QString name;
    QString variant;

    // Lets EXPECT_EQ compare whole vectors of lines.
    bool operator==(const Line&) const = default;
};

// GoogleTest finds PrintTo by the argument's type, so it must stay in the same namespace as Line.
void PrintTo(const Line& line, std::ostream* out)
{
    *out << line.row << ' ' << line.folder.toStdString() << '|' << line.name.toStdString() << '|'
         << line.variant.toStdString();
}

struct OddCsv {
    const char* what;
    QByteArray bytes;
    std::vector<Line> lines;
};

// Only the title is printed; the raw bytes may be in another encoding than the test's output.
void PrintTo(const OddCsv& csv, std::ostream* out)
{
    *out << csv.what;
}

class RosterTest : public ::testing::TestWithParam<OddCsv> {};

TEST_P(RosterTest, ReadsTheRowsAsASpreadsheetSavedThem)
{
    QString error;
    const std::optional<Roster> roster = Roster::Parse(GetParam().bytes, error);
    // The roster is dereferenced below, so a failed parse has to end the test here.
    ASSERT_TRUE(roster) << error.toStdString();
    std::vector<Line> lines;
    for (const Roster::Row& student : roster->students)
        lines.push_back({student.row, student.folder, student.name, student.variant});
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RosterTest,
    ::testing::Values(OddCsv{"commas",
                             "папка,студент,вариант\nivanov,Иванов,1\npetrov,Петров,2.txt\n",
                             {{2, u"ivanov"_s, u"Иванов"_s, u"1"_s}, {3, u"petrov"_s, u"Петров"_s, u"2.txt"_s}}},
                      // Excel under a Russian locale: a byte order mark, ";", CR LF, a
                      // comma inside a name, no line break at the end.
                      OddCsv{"semicolons with a byte order mark",
                             "\xEF\xBB\xBF"
                             "Папка;Студент;Вариант\r\nivanov;Иванов, И. И.;1\r\npetrov;Петров;2",
                             {{2, u"ivanov"_s, u"Иванов, И. И."_s, u"1"_s}, {3, u"petrov"_s, u"Петров"_s, u"2"_s}}},
                      OddCsv{"quoted fields with quotes, separators and line breaks",
                             "\"папка\";\"студент\"\n\"a;b\";\"Иван \"\"Грозный\"\"\nВасильевич\"\n",
                             {{2, u"a;b"_s, u"Иван \"Грозный\"\nВасильевич"_s, {}}}},
                      OddCsv{"headings in any case and order, other columns, spaces",
                             " № , ВАРИАНТ , Студент ,ПАПКА \n1, 3 , Сидоров ,  group 1\\sidorov/ \n",
                             {{2, u"group 1/sidorov"_s, u"Сидоров"_s, u"3"_s}}},
                      OddCsv{"empty rows left out, their numbers kept",
                             "\n\nпапка,студент\n\nivanov,Иванов\n,\n , \npetrov,\n",
                             {{5, u"ivanov"_s, u"Иванов"_s, {}}, {8, u"petrov"_s, u"petrov"_s, {}}}},
                      OddCsv{"Windows-1251",
                             "\xef\xe0\xef\xea\xe0;\xf1\xf2\xf3\xe4\xe5\xed\xf2\r\n\xe8\xe2\xe0\xed\xee\xe2;"
                             "\xc8\xe2\xe0\xed\xee\xe2\r\n",
                             {{2, u"иванов"_s, u"Иванов"_s, {}}}},
                      OddCsv{"a row shorter than the header",
                             "папка,студент,вариант\nivanov\n",
                             {{2, u"ivanov"_s, u"ivanov"_s, {}}}}),
    [](const ::testing::TestParamInfo<OddCsv>& param) {
        // Test names may hold only letters, digits and underscores, so "Windows-1251" becomes
        // "Windows_1251". Two titles must not become the same name. The cast is needed because
        // isalnum is undefined for negative values, which a plain char can have.
        std::string name = param.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(RosterErrorsTest, ARosterWithoutItsColumnsIsRefusedAndARowWithoutAFolderSaysSo)
{
    // In turn: no bytes, blank lines only, unknown headings, a folder heading without a student
    // heading, and a lone byte order mark.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("\r\n\r\n"), QByteArray("folder,name\nivanov,Иванов\n"),
                                    QByteArray("папка;фамилия\nivanov;Иванов\n"), QByteArray("\xEF\xBB\xBF")}) {
        QString error;
        EXPECT_FALSE(Roster::Parse(bytes, error)) << bytes.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    QString error;
    // The row has a name but no folder, so it is kept with its problem stated, unlike a row of
    // separators alone, which is dropped.
    const std::optional<Roster> roster = Roster::Parse("студент,папка\nИванов,\n", error);
    ASSERT_TRUE(roster);
    ASSERT_EQ(roster->students.size(), 1u);
    EXPECT_EQ(roster->students[0].problem, u"no folder given"_s);
    // False because the header has no variant column.
    EXPECT_FALSE(roster->hasVariants);
}

} // namespace
