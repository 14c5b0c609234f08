// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

enum class ViewKind { Orthogonal = 0, Isometric = 1, Dimetric = 2 };

inline constexpr int kViewKindCount = 3;

// The kind that a model's viewKind names, or nothing for any other value.
inline std::optional<ViewKind> ToViewKind(int value)
{
    if (value < 0 || value >= kViewKindCount)
        return std::nullopt;
    return static_cast<ViewKind>(value);
}

// The name of the view in the window's list of views and on a printed page,
// in UTF-8.
inline const char* ViewCaption(ViewKind kind)
{
    switch (kind) {
    case ViewKind::Isometric:
        return "Изометрические проекции";
    case ViewKind::Dimetric:
        return "Диметрические проекции";
    case ViewKind::Orthogonal:
        break;
    }
    return "Ортогональные проекции";
}
