// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RemarkList.h"

// Counts the remarks beyond the shown limit: 205 gives 5, while 200 or fewer give an empty row.
std::u16string RemarkList::LastRow(std::size_t remarks)
{
    if (remarks <= kShownRemarks)
        return {};
    std::u16string row = u"… и ещё ";
    for (const char digit : std::to_string(remarks - kShownRemarks))
        row += char16_t(digit);
    return row;
}
