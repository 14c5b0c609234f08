// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "ProgramRun.h"
#include "QStringPrinter.h"

#include <QDir>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// Runs the program under different locale variables and compares what it writes with the exact
// Russian or English text expected. Every Locale row goes through the one parameterised test,
// which makes three runs with the row's variables: one that reports on three files, one for the
// help and one with a wrong view name. The flag in the row then picks the set of texts to compare
// with. The row's label both names the test and stands for the row in failure messages.
struct Locale {
    const char* what;
    ProgramRun::Variables variables;
    bool russian;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Locale. Without it a failure would show the parameter as raw bytes.
void PrintTo(const Locale& param, std::ostream* out)
{
    *out << param.what;
}

// ModelFolder already derives from ::testing::Test, so only the parameter interface is added.
// GoogleTest builds a new fixture for each row, which gives each locale its own folder.
class LanguageTest : public ModelFolder, public ::testing::WithParamInterface<Locale> {};

// The program as a teacher starts it: the language comes from the locale
// alone, the reader's messages stay as the program shows them.
TEST_P(LanguageTest, MessagesReportAndHelpFollowTheLocale)
{
    const Locale& locale = GetParam();
    const QString good = Write(u"good.txt"_s, " 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n");
    // The second line breaks off at "x", its tenth character counted from 1: a space, "1", two
    // spaces, "0", a space, "10", a space, "x". Hence column 10 in the error. The warning's 2:2 is
    // the first number of that line, and its count of 4 includes the "x".
    const QString bad = Write(u"bad.txt"_s, " 0 40 10  0  0 10  0\r\n 1  0 10 x");
    const QString missing = Path(u"missing.txt"_s);
    const QString out = Path(u"out"_s);

    // One run takes a readable, a broken and an absent file, so a single report holds all three
    // outcomes, in the order of the arguments.
    const ProgramRun run = ProgramRun::Of({u"--html"_s, u"-o"_s, out, good, bad, missing}, locale.variables);
    const ProgramRun help = ProgramRun::Of({u"--help"_s}, locale.variables);
    const ProgramRun usage = ProgramRun::Of({u"--view"_s, u"top"_s, good}, locale.variables);

    // Two of the three files fail, which makes the status 1 in every language. As an EXPECT it
    // lets the text comparisons below still run.
    EXPECT_EQ(run.status, 1) << run.err.toStdString();
    // Expected in Russian in both branches: this message is not translated, while the words around
    // it are.
    const QString badNumbers = u"Проблема с вводом строк из 7 чисел типа Integer из исходного файла."_s;
    const QString report = QString::fromUtf8(run.out);
    const QString html = QString::fromUtf8(ReadBytes(out + u"/index.html"_s));
    if (locale.russian) {
        // Compared as a whole, so a changed order, an extra line or one untranslated word fails.
        // It also covers the Russian plural forms: 2 линии, 1 линия, 0 линий.
        EXPECT_EQ(report, good + u": 2 линии\n"_s + bad + u": 1 линия; ошибка: "_s + badNumbers
                              + u" (строка 2, позиция 10)\n"_s + bad + u":2:2: предупреждение: 4 числа вместо 7\n"_s
                              + missing + u": 0 линий; ошибка: Не удалось открыть файл "_s + missing
                              + u" (нет такого файла).\n"_s + u"Итоги:\n  "_s + good + u": зачтено\n  "_s + bad
                              + u": не зачтено: ошибка в строке 2\n  "_s + missing
                              + u": не зачтено: файл не читается\n"_s);
        EXPECT_TRUE(html.contains(u"<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"ru\">"_s));
        EXPECT_TRUE(html.contains(u"<span>с ошибками</span>"_s)) << "the totals";
        EXPECT_TRUE(html.contains(u">Вердикт</button>"_s)) << "the verdict's column";
        EXPECT_TRUE(QString::fromUtf8(help.out).startsWith(u"Запуск: wireframe-render [параметры] ФАЙЛ|ПАПКА...\n"_s));
        EXPECT_TRUE(QString::fromUtf8(usage.err).contains(
            u"wireframe-render: Неизвестный вид «top»: укажите orto, iso, dim или all.\n"
            u"Подробнее: «wireframe-render --help».\n"_s))
            << usage.err.toStdString();
    } else {
        // The same structure in English, with badNumbers still in Russian. The message about the
        // missing file is translated, unlike that one.
        EXPECT_EQ(report, good + u": 2 lines\n"_s + bad + u": 1 line; problem: "_s + badNumbers
                              + u" (line 2, column 10)\n"_s + bad + u":2:2: warning: 4 numbers instead of 7\n"_s
                              + missing + u": 0 lines; problem: Cannot open file "_s + missing + u" (no such file).\n"_s
                              + u"Verdicts:\n  "_s + good + u": passed\n  "_s + bad
                              + u": not passed: error in line 2\n  "_s + missing
                              + u": not passed: the file cannot be read\n"_s);
        EXPECT_TRUE(html.contains(u"lang=\"en\""_s));
        EXPECT_TRUE(html.contains(u"<span>with problems</span>"_s)) << "the totals";
        EXPECT_TRUE(html.contains(u">Verdict</button>"_s)) << "the verdict's column";
        EXPECT_TRUE(QString::fromUtf8(help.out).startsWith(u"Usage: wireframe-render [options] FILE|FOLDER...\n"_s));
        EXPECT_TRUE(
            QString::fromUtf8(usage.err).contains(u"wireframe-render: Unknown view 'top': use orto, iso, dim or all.\n"
                                                  u"Try 'wireframe-render --help'.\n"_s))
            << usage.err.toStdString();
    }
}

// The rows fix the precedence: LC_ALL wins over LANG in both directions, and each of LANG, LC_ALL
// and LC_MESSAGES is enough alone. No variables, C and a language without a translation, here
// German, all give English. The labels become test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageTest,
    ::testing::Values(Locale{"LANG_ru", {{"LANG", "ru_RU.UTF-8"}}, true},
                      Locale{"LC_ALL_ru", {{"LC_ALL", "ru_RU.UTF-8"}}, true},
                      Locale{"LC_MESSAGES_ru", {{"LC_MESSAGES", "ru_RU.UTF-8"}}, true},
                      Locale{"LC_ALL_ru_over_LANG_C", {{"LANG", "C"}, {"LC_ALL", "ru_RU.UTF-8"}}, true},
                      Locale{"LC_ALL_C_over_LANG_ru", {{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "C"}}, false},
                      Locale{"C", {{"LANG", "C"}}, false}, Locale{"none", {}, false},
                      Locale{"LANG_de", {{"LANG", "de_DE.UTF-8"}}, false}),
    [](const ::testing::TestParamInfo<Locale>& param) { return std::string(param.param.what); });

} // namespace
