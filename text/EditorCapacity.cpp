// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EditorCapacity.h"

// Joins name and reason into one message, copying both views into strings for the concatenation.
std::string EditorCapacity::CouldNotOpenFile(std::string_view shownName, std::string_view reason)
{
    return "Не удалось открыть файл " + std::string(shownName) + ": " + std::string(reason);
}
