// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramOptions.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;
using Answer = ProgramOptions::Answer;

// Only --help and --version are answered on the terminal; Qt's single-dash
// options and anything unknown start the window as before.
TEST(ProgramOptions, AnswersHelpAndVersionAndLeavesEverythingElseToTheWindow)
{
    const std::pair<QStringList, Answer> cases[] = {
        {{}, Answer::StartWindow},
        {{u"--help"_s}, Answer::Help},
        {{u"-h"_s}, Answer::Help},
        {{u"--version"_s}, Answer::Version},
        {{u"-v"_s}, Answer::Version},
        {{u"--version"_s, u"--help"_s}, Answer::Help},
        {{u"--unknown"_s, u"--version"_s}, Answer::Version},
        {{u"-reverse"_s}, Answer::StartWindow},
        {{u"-platform"_s, u"offscreen"_s}, Answer::StartWindow},
        {{u"-style=fusion"_s}, Answer::StartWindow},
        {{u"--unknown"_s}, Answer::StartWindow},
        {{u"demo1.txt"_s}, Answer::StartWindow},
        {{u"--"_s, u"--help"_s}, Answer::StartWindow},
    };
    for (const auto& [options, answer] : cases) {
        const QStringList arguments = QStringList{u"wireframe-lab"_s} + options;
        EXPECT_EQ(ProgramOptions::Parse(arguments), answer) << arguments.join(u' ').toStdString();
    }
}
