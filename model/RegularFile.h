// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <limits>
#include <string>

// A file's bytes, read in one go into memory so that every step that needs
// them uses the same bytes. Only a regular file is read: the open of a FIFO
// would wait for a writer and the reads of a device or a folder never give
// a model, so they are refused without blocking.
namespace RegularFile {

enum class Outcome {
    Read,
    CannotOpen, // no such file, no permission, or a NUL in the name
    Unreadable, // it opens but is not a regular file, or a read fails
};

struct Content {
    Outcome outcome = Outcome::CannotOpen;
    std::string bytes;
    // Why it was not read, for those who tell the user: the errno of the
    // open or read that failed; 0 for a name that opened but is no regular
    // file, and then whether it is a folder.
    int error = 0;
    bool folder = false;
};

inline constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// At most limit bytes from the start of the file.
Content Read(const std::string& fileName, std::size_t limit = kNoLimit);

// At most limit bytes from an open descriptor of any kind, such as standard
// input, up to its end.
Content ReadDescriptor(int descriptor, std::size_t limit = kNoLimit);

} // namespace RegularFile
