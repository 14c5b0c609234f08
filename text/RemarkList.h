// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

// The list of remarks under the editor, "Замечания", in the window and on
// the page alike: the first remarks, and a last row that counts the rest.
class RemarkList {
public:
    // How long after the last change of the text it is checked again: a
    // pause in typing long enough to show what the text holds, short enough
    // to feel immediate.
    static constexpr int kCheckDelayMs = 250;

    // More than a student reads.
    static constexpr std::size_t kShownRemarks = 200;

    // How many of that many remarks are shown.
    static constexpr std::size_t Shown(std::size_t remarks)
    {
        return remarks < kShownRemarks ? remarks : kShownRemarks;
    }

    // The last row for the remarks not shown, "… и ещё 5"; empty when all
    // are shown.
    static std::u16string LastRow(std::size_t remarks);
};
