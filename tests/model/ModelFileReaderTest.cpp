// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelFileReader.h"
#include "Fifo.h"
#include "FileBytes.h"
#include "ReaderCases.h"
#include "WireframeModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Readable failures: "3:4" rather than the bytes of a Position.
void PrintTo(const ModelFileScanner::Position& where, std::ostream* out)
{
    *out << where.line << ':' << where.column;
}

namespace {

namespace fs = std::filesystem;
using namespace ReaderCases;

// Fills every slot with the kUntouched marker, so that a slot the reader never wrote can be told
// from one it set or cleared.
WireframeModel Untouched()
{
    WireframeModel model;
    for (int i = 0; i < WireframeModel::kCapacity; ++i)
        model.SetLine(i, kUntouched);
    return model;
}

// Each case runs in a fresh temporary folder that is also the working folder,
// so that bare names such as noname.txt are read as the program reads them.
class ModelFileReaderTest : public testing::TestWithParam<ReaderCase> {
protected:
    // The working folder is process-wide state, so the old one is saved before the switch; saved
    // afterwards, it would be the temporary folder itself.
    void SetUp() override
    {
        // A random suffix keeps test processes that run at the same time out of each other's
        // folders.
        std::random_device random;
        folder_ = fs::temp_directory_path() / ("model-reader-test-" + std::to_string(random()));
        fs::create_directories(folder_);
        previous_ = fs::current_path();
        fs::current_path(folder_);
    }

    void TearDown() override
    {
        // Leaves the folder before deleting it. Otherwise the process would be left in a folder
        // that no longer exists, and the next SetUp could not read its current path.
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    fs::path folder_;
    fs::path previous_;
};

// Puts on disk what the case asks for, reads it into a marked model, then checks the report and
// every slot.
TEST_P(ModelFileReaderTest, ReadsTheGroupsAndReportsWhatHappened)
{
    const ReaderCase& c = GetParam();
    if (c.onDisk == OnDisk::File)
        WriteBytes(QString::fromStdString(c.fileName), QByteArray::fromStdString(c.content));
    if (c.onDisk == OnDisk::Folder)
        fs::create_directory(c.fileName);
    if (c.onDisk == OnDisk::Fifo) {
        ASSERT_TRUE(Fifo::Make(QString::fromStdString(c.fileName)));
    }
    // The file that the name cut at a NUL would reach is there.
    if (const auto nul = c.fileName.find('\0'); nul != std::string::npos)
        WriteBytes(QString::fromStdString(c.fileName.substr(0, nul)), "0 1 2 3 4 5 6");

    WireframeModel model = Untouched();
    ModelFileReport report;
    // The read runs inside a guard because opening a FIFO for reading can wait for a writer
    // indefinitely. The lambda captures by reference, so model and report hold the results
    // afterwards.
    EXPECT_TRUE(Fifo::ReturnsWithoutBlocking(QString::fromStdString(c.fileName), [&] {
        report = ReadModelFile(model, c.fileName);
    })) << "the reader waited for a writer";
    // For a file, ReadModelFile is ReadModelText on the file's bytes.
    if (c.onDisk == OnDisk::File) {
        // A second marked model gives both readers the same starting state, so their slots can be
        // compared one by one.
        WireframeModel fromText = Untouched();
        EXPECT_TRUE(ReadModelText(fromText, c.content) == report);
        for (int i = 0; i < WireframeModel::kCapacity; ++i)
            EXPECT_EQ(fromText.Line(i), model.Line(i)) << "line " << i;
    }

    EXPECT_EQ(report.problem, c.problem);
    EXPECT_EQ(report.lastScanResult, c.lastScanResult);
    EXPECT_EQ(report.groupsRead, c.groupsRead);
    EXPECT_EQ(report.moreThanCapacity, c.moreThanCapacity);
    EXPECT_EQ(report.problemLine, c.problemLine);
    EXPECT_EQ(report.problemColumn, c.problemColumn);
    // One start position is kept for each group read, even in cases that don't list the positions
    // themselves.
    EXPECT_EQ(report.groupStarts.size(), static_cast<std::size_t>(c.groupsRead));
    // The positions are optional in a case and are compared only where it gives them.
    if (c.groupStarts) {
        EXPECT_EQ(report.groupStarts, *c.groupStarts);
    }

    // Starts from all slots untouched and overlays the lines the case expects, so the loop below
    // also catches writes to slots the reader should have left alone. The indexes in c.lines must
    // be below kCapacity, as operator[] does not check them.
    std::vector<ModelLine> expected(WireframeModel::kCapacity, kUntouched);
    for (const auto& [index, line] : c.lines)
        expected[index] = line;
    for (int i = 0; i < WireframeModel::kCapacity; ++i)
        EXPECT_EQ(model.Line(i), expected[i]) << "line " << i;
}

// Each case becomes a test of its own with its own SetUp and TearDown, so files from one case
// cannot affect another.
INSTANTIATE_TEST_SUITE_P(Cases, ModelFileReaderTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReaderCase>& param) { return std::string(param.param.name); });

} // namespace
