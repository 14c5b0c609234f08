// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The text of the demonstration model (a pyramid on a triangle), which
// "Demo" puts into the editor in the window and on the page alike.
inline constexpr const char* kDemonstrationText = " 0 40 10  0  0 10  0\n"
                                                  " 1  0 10  0 20 40  0\n"
                                                  " 2 20 40  0 40 10  0\n"
                                                  " 3 40 10  0 20 20 40\n"
                                                  " 4  0 10  0 20 20 40\n"
                                                  " 5 20 40  0 20 20 40";
