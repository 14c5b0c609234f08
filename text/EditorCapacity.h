// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How large a model file the editor takes in, and the words for one it does
// not: the window's "Открыть..." and its comparison, wireframe-render and the
// page in a browser refuse the same files.
class EditorCapacity {
public:
    static constexpr std::int64_t kBytes = 1024 * 1024;

    static constexpr bool Holds(std::int64_t fileSize) { return fileSize <= kBytes; }

    // Why such a file is not opened, for "Не удалось открыть файл".
    static constexpr std::string_view kExceededReason = "файл больше, чем вмещает редактор (1 МиБ)";

    // "Не удалось открыть файл NAME: REASON", the name as it is shown to the
    // user (UTF-8).
    static std::string CouldNotOpenFile(std::string_view shownName, std::string_view reason);
};
