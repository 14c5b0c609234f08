// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The model file that the file commands work on: a bare name relative to the
// working folder ("noname.txt", "demo1.txt") or a full path from a file
// dialog. Program-wide, and set before any window exists.
extern std::string currentFileName;

inline constexpr const char* kDefaultFileName = "noname.txt";
inline constexpr const char* kDemoFileName = "demo1.txt";
