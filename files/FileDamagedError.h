// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CommandError.h"

#include <string>

// A save that failed after it had begun to write over the file: the file
// holds neither the old text nor the new one, so the editor's text is the
// only whole copy left.
class FileDamagedError : public CommandError {
public:
    explicit FileDamagedError(const std::string& text) : CommandError(text) {}
};
