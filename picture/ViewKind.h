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
