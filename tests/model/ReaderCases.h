// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelFileReader.h"
#include "ModelLine.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The model file reader's table of cases: what each file holds and what the
// reader must find in it. The reader's tests run them on files and names;
// the page's core under node must give the native reader's results for the
// cases with a file.
namespace ReaderCases {

using Problem = ModelFileReport::Problem;
using Position = ModelFileScanner::Position;

// Every line starts with this, so that a line the reader must leave alone
// shows whether it did.
constexpr ModelLine kUntouched{-7, -7, -7, -7, -7, -7};

// Six groups with CR LF between them and nothing after the last, so the case that uses the text as
// it stands ends on a full scan (7), and the case that adds a line break ends on a scan that meets
// the end (-1). The space before each line number puts every group's start in column 2. This and
// kDemoLines must stay above kCases, which copies both while the file's constants are set up in
// order.
const std::string kDemoText = " 0 40 10  0  0 10  0\r\n"
                              " 1  0 10  0 20 40  0\r\n"
                              " 2 20 40  0 40 10  0\r\n"
                              " 3 40 10  0 20 20 40\r\n"
                              " 4  0 10  0 20 20 40\r\n"
                              " 5 20 40  0 20 20 40";

// Pairs of line index and coordinates. The number that opens each group in the text is not among
// the coordinates: " 0 40 10  0  0 10  0" gives index 0 and {40, 10, 0, 0, 10, 0}.
const std::vector<std::pair<int, ModelLine>> kDemoLines{{0, {40, 10, 0, 0, 10, 0}},  {1, {0, 10, 0, 20, 40, 0}},
                                                        {2, {20, 40, 0, 40, 10, 0}}, {3, {40, 10, 0, 20, 20, 40}},
                                                        {4, {0, 10, 0, 20, 20, 40}}, {5, {20, 40, 0, 20, 20, 40}}};

// Groups 0..count-1, one to a line; line i gets (i, i+1, ..., i+5).
inline std::string NumberedGroups(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += std::to_string(i);
        // Six coordinates follow the group's own number and begin with that same number, so group
        // 3 is "3 3 4 5 6 7 8".
        for (int k = 0; k < 6; ++k)
            text += ' ' + std::to_string(i + k);
        text += '\n';
    }
    return text;
}

// Where the groups of NumberedGroups begin: at the start of each line.
inline std::vector<Position> NumberedStarts(int count)
{
    std::vector<Position> starts;
    // Positions count lines and columns from 1, so group 0 begins at {1, 1} and group 49 at {50,
    // 1}.
    for (int i = 0; i < count; ++i)
        starts.push_back({i + 1, 1});
    return starts;
}

// The text in UTF-16 with its byte order mark first, as Notepad saves
// "Unicode" (little-endian) and "Unicode big endian".
inline std::string Utf16(std::u16string_view text, bool littleEndian)
{
    std::string bytes;
    // The mark goes through the loop like any other unit and so comes out in the chosen byte
    // order: FF FE for little-endian, FE FF for big-endian. A character outside the basic plane is
    // two units here, each split on its own.
    for (const char16_t unit : u"\uFEFF" + std::u16string(text)) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        // The braces build a string of exactly two characters, so a zero byte is kept: '0' is
        // 0x0030 and becomes 30 00 or 00 30.
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// What the reader must store for NumberedGroups(count), without the number that opens each group.
// The count is that of the lines kept, not of the groups written: the case with 51 groups expects
// NumberedLines(50).
inline std::vector<std::pair<int, ModelLine>> NumberedLines(int count)
{
    std::vector<std::pair<int, ModelLine>> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back({i, {i, i + 1, i + 2, i + 3, i + 4, i + 5}});
    return lines;
}

// What the name is: a file with the content, nothing, a folder, a FIFO, or a
// name the system has already.
enum class OnDisk { File, Missing, Folder, Fifo, System };

// The cases name their fields, and such initializers must follow the order of declaration, so a
// field moved here has to move in the cases as well. The fields from problem on have defaults that
// suit a file read without trouble, and a case states only what differs.
struct ReaderCase {
    const char* name;
    std::string content;
    // Lines the file must fill; every other line keeps kUntouched.
    std::vector<std::pair<int, ModelLine>> lines;
    // How many of a group's seven numbers the last scan took: 7 for a full group, fewer where it
    // broke off, 0 where its first word was no number, -1 where only white space or nothing was
    // left. "0 1 2 3" gives 4. With CannotOpen it is 0 for a missing file but -1 for a folder,
    // FIFO or device.
    int lastScanResult;
    // Full groups only. A group that breaks off is not counted, yet the coordinates it gave before
    // that stay in its line, so lines can hold one entry more than this number.
    int groupsRead;
    Problem problem = Problem::None;
    int problemLine = 0;
    int problemColumn = 0;
    // Set when anything but white space follows the fiftieth group, even a lone letter. The
    // problem stays None, the position is that of the first such text, and lastScanResult stays 7,
    // as nothing after the fiftieth group is scanned as numbers.
    bool moreThanCapacity = false;
    // Can hold a NUL: the last case passes the length 14, since a string made from the literal
    // alone would end at "model.txt" and name an ordinary file.
    std::string fileName = "model.txt";
    OnDisk onDisk = OnDisk::File;
    // Where the groups read begin, for the cases that say; every case has
    // one start for each group read.
    std::optional<std::vector<Position>> groupStarts = std::nullopt;
};

// Prints the name alone, which keeps fifty-line texts and UTF-16 bytes out of the test output.
inline std::ostream& operator<<(std::ostream& out, const ReaderCase& c)
{
    return out << c.name;
}

const ReaderCase kCases[] = {
    {.name = "EmptyFile", .content = "", .lines = {}, .lastScanResult = -1, .groupsRead = 0},
    {.name = "DemoTextWithoutLineBreakAtTheEnd",
     .content = kDemoText,
     .lines = kDemoLines,
     .lastScanResult = 7,
     .groupsRead = 6,
     .groupStarts = std::vector<Position>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},
    {.name = "DemoTextWithLineBreakAtTheEnd",
     .content = kDemoText + "\r\n",
     .lines = kDemoLines,
     .lastScanResult = -1,
     .groupsRead = 6},
    {.name = "LineNumberDoesNotPlaceTheLine",
     .content = "9 1 2 3 4 5 6",
     .lines = {{0, {1, 2, 3, 4, 5, 6}}},
     .lastScanResult = 7,
     .groupsRead = 1},
    {.name = "GroupBrokenOffAfterFourValues",
     .content = "0 1 2 3",
     .lines = {{0, {1, 2, 3, -7, -7, -7}}},
     .lastScanResult = 4,
     .groupsRead = 0,
     .problem = Problem::BadNumbers,
     .problemLine = 1,
     .problemColumn = 1},
    {.name = "SecondGroupBrokenOffPointsAtItsStart",
     .content = "0 1 2 3 4 5 6\n\n   1 1 2 3 4\n",
     .lines = {{0, {1, 2, 3, 4, 5, 6}}, {1, {1, 2, 3, 4, -7, -7}}},
     .lastScanResult = 5,
     .groupsRead = 1,
     .problem = Problem::BadNumbers,
     .problemLine = 3,
     .problemColumn = 4,
     .groupStarts = std::vector<Position>{{1, 1}}},
    {.name = "LetterAsFourthItemAfterCrLf",
     .content = "0 1 2 3 4 5 6\r\n1 1 2 x 4 5 6\r\n",
     .lines = {{0, {1, 2, 3, 4, 5, 6}}, {1, {1, 2, -7, -7, -7, -7}}},
     .lastScanResult = 3,
     .groupsRead = 1,
     .problem = Problem::BadNumbers,
     .problemLine = 2,
     .problemColumn = 7},
    {.name = "CrAloneEndsALine",
     .content = "0 1 2 3 4 5 6\r1 1 2 x 4 5 6\r",
     .lines = {{0, {1, 2, 3, 4, 5, 6}}, {1, {1, 2, -7, -7, -7, -7}}},
     .lastScanResult = 3,
     .groupsRead = 1,
     .problem = Problem::BadNumbers,
     .problemLine = 2,
     .problemColumn = 7,
     .groupStarts = std::vector<Position>{{1, 1}}},
    {.name = "CrLfCrAndLfEachBreakOneLine",
     .content = "0 1 2 3 4 5 6\r\n1 1 2 3 4 5 6\r2 1 2 3 4 5 6\n 3 1 2 3 4 5 6\n\r\r\n  4 x",
     .lines = {{0, {1, 2, 3, 4, 5, 6}}, {1, {1, 2, 3, 4, 5, 6}}, {2, {1, 2, 3, 4, 5, 6}}, {3, {1, 2, 3, 4, 5, 6}}},
     .lastScanResult = 1,
     .groupsRead = 4,
     .problem = Problem::BadNumbers,
     .problemLine = 7,
     .problemColumn = 5,
     .groupStarts = std::vector<Position>{{1, 1}, {2, 1}, {3, 1}, {4, 2}}},
    {.name = "ContentPastFiftyGroupsAfterCr",
     .content = NumberedGroups(50) + "\r\r x",
     .lines = NumberedLines(50),
     .lastScanResult = 7,
     .groupsRead = 50,
     .problemLine = 53,
     .problemColumn = 2,
     .moreThanCapacity = true},
    {.name = "LetterRightAfterAGroup",
     .content = "0 1 2 3 4 5 6x",
     .lines = {{0, {1, 2, 3, 4, 5, 6}}},
     .lastScanResult = 0,
     .groupsRead = 1,
     .problem = Problem::BadNumbers,
     .problemLine = 1,
     .problemColumn = 14},
    {.name = "SignWithoutDigits",
     .content = "0 1 2 - 4 5 6",
     .lines = {{0, {1, 2, -7, -7, -7, -7}}},
     .lastScanResult = 3,
     .groupsRead = 0,
     .problem = Problem::BadNumbers,
     .problemLine = 1,
     .problemColumn = 7},
    {.name = "GroupOverTwoLinesAndTwoGroupsOnOne",
     .content = "0 1 2\n3 4 5 6 1 6 5 4\n3 2 1\n",
     .lines = {{0, {1, 2, 3, 4, 5, 6}}, {1, {6, 5, 4, 3, 2, 1}}},
     .lastScanResult = -1,
     .groupsRead = 2,
     .groupStarts = std::vector<Position>{{1, 1}, {2, 9}}},
    {.name = "ThirtyTwoBitLimitsAndSigns",
     .content = "+0 -2147483648 2147483647 -0 +5 -5 250",
     .lines = {{0, {-2147483647 - 1, 2147483647, 0, 5, -5, 250}}},
     .lastScanResult = 7,
     .groupsRead = 1},
    {.name = "NumberBeyondThirtyTwoBits",
     .content = "0 1 2\n  2147483648 4 5 6",
     .lines = {{0, {1, 2, -7, -7, -7, -7}}},
     .lastScanResult = 3,
     .groupsRead = 0,
     .problem = Problem::BadNumbers,
     .problemLine = 2,
     .problemColumn = 3},
    {.name = "NegativeNumberFarBeyondThirtyTwoBits",
     .content = "0 -99999999999999999999999 2 3 4 5 6",
     .lines = {},
     .lastScanResult = 1,
     .groupsRead = 0,
     .problem = Problem::BadNumbers,
     .problemLine = 1,
     .problemColumn = 3},
    {.name = "NonameTxtIsReadLikeAnyFile",
     .content = "0 1 2 3 4 5 6\r\n",
     .lines = {{0, {1, 2, 3, 4, 5, 6}}},
     .lastScanResult = -1,
     .groupsRead = 1,
     .fileName = "noname.txt"},
    {.name = "LongFileName",
     .content = "0 1 2 3 4 5 6",
     .lines = {{0, {1, 2, 3, 4, 5, 6}}},
     .lastScanResult = 7,
     .groupsRead = 1,
     .fileName = std::string(200, 'n') + ".txt"},
    {.name = "FiftyGroupsFillEveryLine",
     .content = NumberedGroups(50) + "  \r\n\t",
     .lines = NumberedLines(50),
     .lastScanResult = -1,
     .groupsRead = 50},
    {.name = "MoreThanFiftyGroupsKeepTheFirstFifty",
     .content = NumberedGroups(51),
     .lines = NumberedLines(50),
     .lastScanResult = 7,
     .groupsRead = 50,
     .problemLine = 51,
     .problemColumn = 1,
     .moreThanCapacity = true,
     .groupStarts = NumberedStarts(50)},
    {.name = "AnythingAfterFiftyGroupsCounts",
     .content = NumberedGroups(50) + "\n   x",
     .lines = NumberedLines(50),
     .lastScanResult = 7,
     .groupsRead = 50,
     .problemLine = 52,
     .problemColumn = 4,
     .moreThanCapacity = true},
    {.name = "ByteOrderMarkTakesNoColumn",
     .content = "\xEF\xBB\xBF"
                "0 1 2 3 4 5 6\r\n1 x",
     .lines = {{0, {1, 2, 3, 4, 5, 6}}},
     .lastScanResult = 1,
     .groupsRead = 1,
     .problem = Problem::BadNumbers,
     .problemLine = 2,
     .problemColumn = 3,
     .groupStarts = std::vector<Position>{{1, 1}}},
    {.name = "ByteOrderMarkAloneIsAnEmptyFile",
     .content = "\xEF\xBB\xBF",
     .lines = {},
     .lastScanResult = -1,
     .groupsRead = 0},
    {.name = "ByteOrderMarkOnlyAtTheVeryStart",
     .content = " \xEF\xBB\xBF"
                "0 1 2 3 4 5 6",
     .lines = {},
     .lastScanResult = 0,
     .groupsRead = 0,
     .problem = Problem::BadNumbers,
     .problemLine = 1,
     .problemColumn = 2},
    {.name = "SecondByteOrderMarkIsText",
     .content = "\xEF\xBB\xBF\xEF\xBB\xBF"
                "0 1 2 3 4 5 6",
     .lines = {},
     .lastScanResult = 0,
     .groupsRead = 0,
     .problem = Problem::BadNumbers,
     .problemLine = 1,
     .problemColumn = 1},
    {.name = "Utf16LittleEndianDemoText",
     .content = Utf16(u" 0 40 10  0  0 10  0\r\n 1  0 10  0 20 40  0\r\n 2 20 40  0 40 10  0\r\n"
                      u" 3 40 10  0 20 20 40\r\n 4  0 10  0 20 20 40\r\n 5 20 40  0 20 20 40",
                      true),
     .lines = kDemoLines,
     .lastScanResult = 7,
     .groupsRead = 6,
     .groupStarts = std::vector<Position>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},
    {.name = "Utf16BigEndianCountsCharactersNotBytes",
     .content = Utf16(u"0 1 2 3 4 5 -6\r\n\r\n  1 1 x", false),
     .lines = {{0, {1, 2, 3, 4, 5, -6}}, {1, {1, -7, -7, -7, -7, -7}}},
     .lastScanResult = 2,
     .groupsRead = 1,
     .problem = Problem::BadNumbers,
     .problemLine = 3,
     .problemColumn = 7},
    {.name = "Utf16CyrillicAndSurrogatePairAreNoNumbers",
     .content = Utf16(u"0 1 2 3 4 5 6\n1 2 \U0001F600 \u0436", true),
     .lines = {{0, {1, 2, 3, 4, 5, 6}}, {1, {2, -7, -7, -7, -7, -7}}},
     .lastScanResult = 2,
     .groupsRead = 1,
     .problem = Problem::BadNumbers,
     .problemLine = 2,
     .problemColumn = 5},
    {.name = "Utf16ByteOrderMarkAloneIsAnEmptyFile",
     .content = "\xFE\xFF",
     .lines = {},
     .lastScanResult = -1,
     .groupsRead = 0},
    // A byte of a unit missing: no UTF-16, and 8-bit text whose first byte
    // is no number, as the editor takes it too.
    {.name = "OddByteCountAfterUtf16MarkIsNoUtf16",
     .content = Utf16(u"0 1 2 3 4 5 6", true) + '\0',
     .lines = {},
     .lastScanResult = 0,
     .groupsRead = 0,
     .problem = Problem::BadNumbers,
     .problemLine = 1,
     .problemColumn = 1},
    {.name = "MissingFile",
     .content = "",
     .lines = {},
     .lastScanResult = 0,
     .groupsRead = 0,
     .problem = Problem::CannotOpen,
     .onDisk = OnDisk::Missing},
    {.name = "FolderInsteadOfAFile",
     .content = "",
     .lines = {},
     .lastScanResult = -1,
     .groupsRead = 0,
     .problem = Problem::CannotOpen,
     .onDisk = OnDisk::Folder},
    {.name = "FifoIsNoModelFileAndDoesNotBlock",
     .content = "",
     .lines = {},
     .lastScanResult = -1,
     .groupsRead = 0,
     .problem = Problem::CannotOpen,
     .onDisk = OnDisk::Fifo},
    {.name = "DeviceIsNoModelFile",
     .content = "",
     .lines = {},
     .lastScanResult = -1,
     .groupsRead = 0,
     .problem = Problem::CannotOpen,
     .fileName = "/dev/null",
     .onDisk = OnDisk::System},
    {.name = "NulInTheNameOpensNothing",
     .content = "",
     .lines = {},
     .lastScanResult = 0,
     .groupsRead = 0,
     .problem = Problem::CannotOpen,
     .fileName = std::string("model.txt\0.bak", 14),
     .onDisk = OnDisk::Missing},
};

} // namespace ReaderCases
