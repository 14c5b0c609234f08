// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelFileScanner.h"

#include <string>
#include <string_view>
#include <vector>

struct WireframeModel;

// What ReadModelText or ReadModelFile found. The reader shows nothing itself: the caller tells
// the user, in the words below.
struct ModelFileReport {
    enum class Problem {
        None,
        BadNumbers, // a group with fewer than seven integers, or not an integer where one belongs
        CannotOpen,
    };

    Problem problem = Problem::None;
    // Content follows the 50th group; the first 50 lines were kept.
    bool moreThanCapacity = false;
    // What the last scan delivered: 7, fewer, or -1 at the end of the file
    // (and for a name that opens but is no regular file, where the first
    // scan would fail); 0 when no scan ran.
    int lastScanResult = 0;
    // Complete groups stored (lines 0 .. groupsRead-1).
    int groupsRead = 0;
    // Where each of them begins in the file: groupStarts[i] is the line and
    // column of line i's number.
    std::vector<ModelFileScanner::Position> groupStarts;
    // Where the problem (bad numbers, or the content past line 49) begins:
    // 1-based line and column of the offending text; 0 when there is none.
    int problemLine = 0;
    int problemColumn = 0;

    bool operator==(const ModelFileReport&) const = default;
};

// Message texts for the user, titled kReaderMessageTitle.
inline constexpr const char* kReaderMessageTitle = "Ошибка";
inline constexpr const char* kBadNumbersMessage =
    "Проблема с вводом строк из 7 чисел типа Integer\n из исходного файла.";
inline constexpr const char* kCannotOpenMessage =
    "Проблема с вводом строк из 7 чисел типа Integer\n из исходного файла. Посмотри меню сведения";
inline constexpr const char* kMoreThanCapacityMessage = "В файле больше 50 линий: прочитаны первые 50.";

// One message of the reader to the user, and how grave it is.
struct ReaderMessage {
    enum class Kind { Error, Plain, Warning };
    const char* text;
    Kind kind;

    bool operator==(const ReaderMessage&) const = default;
};

// The messages for what the reader found, in the order they are shown: the
// problem's, then the one for content past the fiftieth line. None for a
// clean read.
std::vector<ReaderMessage> ReaderMessages(const ModelFileReport& report);

// Fills lines 0.. of the model from the groups of seven integers in a model
// file's bytes (line number, then Xn Yn Zn Xk Yk Zk); the line number is read
// and dropped. Each value is stored as soon as it is read, so a group that
// breaks off leaves its first fields changed. Lines past the file's groups
// keep their values.
ModelFileReport ReadModelText(WireframeModel& model, std::string_view bytes);

// ReadModelText on the bytes of the named file, which must be a regular file
// (RegularFile::Read); any other name is Problem::CannotOpen.
ModelFileReport ReadModelFile(WireframeModel& model, const std::string& fileName);
