// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CommandError.h"

#include <string>

// A file could not be written: the error the program shows, in its own
// words, with the system's error number for those who say more.
class FileWriteError : public CommandError {
public:
    FileWriteError(const std::string& text, int errorNumber) : CommandError(text), error(errorNumber) {}

    // errno of the step that failed; 0 when the system gave none.
    int error;
};
