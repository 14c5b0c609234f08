// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CommandError.h"
#include "RegularFile.h"

#include <string>

// The editor could not read a file: the error the program shows, with why,
// for wireframe-render, which says more than the program does.
class FileReadError : public CommandError {
public:
    FileReadError(const std::string& text, const RegularFile::Content& content)
        : CommandError(text),
          outcome(content.outcome),
          error(content.error),
          folder(content.folder)
    {
    }

    RegularFile::Outcome outcome;
    // As RegularFile::Content has them.
    int error;
    bool folder;
};
