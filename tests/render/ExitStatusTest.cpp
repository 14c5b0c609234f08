// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFolder.h"
#include "RenderRun.h"

#include <QFileInfo>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// Runs the program once for each row of a table of command lines and checks its exit status and
// error output. A Usage holds one command line with placeholder words in it; the test writes its
// model files, puts real paths in place of the words and starts the run. The words are needed
// because the table is built before a test has files to name. A separate test compares the whole
// output of --version, of which the table checks only the status.
struct Usage {
    const char* what;
    // GOOD, BAD, MISSING and OUT stand for a clean model, a broken one, a file
    // that is not there and the output folder; GOOD_AGAIN for the clean model
    // by another name, MODELS for their folder and INDEX for a clean model
    // named index.html.
    QStringList arguments;
    // 0 for clean models, help or version, 1 when a model is broken or missing, 2 when the command
    // line is refused.
    int status;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Usage; a
// failure then shows the case's name instead of raw bytes.
void PrintTo(const Usage& param, std::ostream* out)
{
    *out << param.what;
}

class ExitStatusTest : public ModelFolder, public ::testing::WithParamInterface<Usage> {};

TEST_P(ExitStatusTest, SaysHowTheRunWent)
{
    const QString good = Write(u"good.txt"_s, " 0 40 10  0  0 10  0");
    const QString bad = Write(u"bad.txt"_s, " 0 40 10  x");
    const QString index = Write(u"index.html"_s, " 0 40 10  0  0 10  0");
    // A copy, because the parameter is const and the loop rewrites the words in place.
    QStringList arguments = GetParam().arguments;
    for (QString& argument : arguments) {
        // Whole words are compared, so GOOD does not catch GOOD_AGAIN. Only MODELS is matched as a
        // prefix, which lets MODELS/grades.csv become a file inside the models' folder.
        if (argument == u"GOOD")
            argument = good;
        else if (argument == u"BAD")
            argument = bad;
        else if (argument == u"OUT")
            argument = Path(u"out"_s);
        else if (argument == u"MISSING")
            argument = Path(u"missing.txt"_s);
        else if (argument == u"GOOD_AGAIN")
            argument = Path(u"./good.txt"_s);
        else if (argument == u"INDEX")
            argument = index;
        else if (argument.startsWith(u"MODELS"))
            argument.replace(u"MODELS"_s, QFileInfo(good).path());
    }

    const RenderRun run = RenderRun::Of(arguments);

    EXPECT_EQ(run.status, GetParam().status) << run.out << run.err;
    // A refused command line must point to the help. With status 1 the error output must still be
    // empty: a broken model is no reason to write there.
    if (run.status == 2)
        EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
    else
        EXPECT_EQ(run.err, "");
}

// The last argument names each test after its row, so the names must be unique and hold only
// letters, digits and underscores. Among the scales, 1.5 is six quarters and passes, 1.3 falls
// between quarters, and 9 is a whole number of them but too large.
INSTANTIATE_TEST_SUITE_P(
    Table, ExitStatusTest,
    ::testing::Values(Usage{"every_file_clean", {u"-o"_s, u"OUT"_s, u"GOOD"_s}, 0}, Usage{"help", {u"--help"_s}, 0},
                      Usage{"one_file_broken", {u"-o"_s, u"OUT"_s, u"BAD"_s, u"GOOD"_s}, 1},
                      Usage{"one_file_missing", {u"-o"_s, u"OUT"_s, u"MISSING"_s, u"GOOD"_s}, 1},
                      Usage{"no_files", {u"-o"_s, u"OUT"_s}, 2}, Usage{"unknown_option", {u"--colour"_s, u"GOOD"_s}, 2},
                      Usage{"unknown_view", {u"--view"_s, u"top"_s, u"GOOD"_s}, 2},
                      Usage{"view_without_value", {u"GOOD"_s, u"--view"_s}, 2},
                      Usage{"broken_reference", {u"-o"_s, u"OUT"_s, u"--reference"_s, u"BAD"_s, u"GOOD"_s}, 2},
                      Usage{"same_file_twice", {u"-o"_s, u"OUT"_s, u"GOOD"_s, u"GOOD_AGAIN"_s}, 0},
                      Usage{"gradebook_over_a_model", {u"--csv"_s, u"GOOD_AGAIN"_s, u"-o"_s, u"OUT"_s, u"GOOD"_s}, 2},
                      Usage{"gradebook_over_the_reference",
                            {u"--csv"_s, u"GOOD"_s, u"--reference"_s, u"GOOD_AGAIN"_s, u"-o"_s, u"OUT"_s, u"BAD"_s},
                            2},
                      Usage{"report_over_a_model", {u"--html"_s, u"-o"_s, u"MODELS"_s, u"INDEX"_s}, 2},
                      Usage{"gradebook_in_the_models_folder",
                            {u"--csv"_s, u"MODELS/grades.csv"_s, u"-o"_s, u"MODELS"_s, u"GOOD"_s},
                            0},
                      Usage{"gradebook_without_a_name", {u"--csv"_s, u""_s, u"-o"_s, u"OUT"_s, u"GOOD"_s}, 2},
                      Usage{"output_folder_without_a_name", {u"-o"_s, u""_s, u"GOOD"_s}, 2},
                      Usage{"reference_without_a_name", {u"--reference"_s, u""_s, u"-o"_s, u"OUT"_s, u"GOOD"_s}, 2},
                      Usage{"output_folder_is_a_file", {u"-o"_s, u"GOOD"_s, u"GOOD"_s}, 2},
                      Usage{"version", {u"--version"_s}, 0},
                      Usage{"jobs", {u"-j"_s, u"2"_s, u"-o"_s, u"OUT"_s, u"GOOD"_s, u"BAD"_s}, 1},
                      Usage{"jobs_in_one_word", {u"-j2"_s, u"-o"_s, u"OUT"_s, u"GOOD"_s}, 0},
                      Usage{"no_jobs", {u"-j"_s, u"0"_s, u"GOOD"_s}, 2},
                      Usage{"jobs_not_a_number", {u"--jobs"_s, u"all"_s, u"GOOD"_s}, 2},
                      Usage{"scale", {u"--scale"_s, u"1.5"_s, u"-o"_s, u"OUT"_s, u"GOOD"_s}, 0},
                      Usage{"scale_below_one", {u"--scale"_s, u"0.5"_s, u"GOOD"_s}, 2},
                      Usage{"scale_between_quarters", {u"--scale"_s, u"1.3"_s, u"GOOD"_s}, 2},
                      Usage{"scale_too_large", {u"--scale"_s, u"9"_s, u"GOOD"_s}, 2},
                      Usage{"scale_not_a_number", {u"--scale"_s, u"x2"_s, u"GOOD"_s}, 2}),
    [](const ::testing::TestParamInfo<Usage>& param) { return std::string(param.param.what); });

TEST(VersionTest, NamesTheProgramAndItsVersion)
{
    const RenderRun run = RenderRun::Of({u"--version"_s});

    EXPECT_EQ(run.status, 0);
    // The literals are joined at compile time, so WIREFRAME_VERSION has to be a string literal.
    EXPECT_EQ(run.out, "wireframe-render " WIREFRAME_VERSION "\n");
}

} // namespace
