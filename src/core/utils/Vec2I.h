#pragma once

#include "core/enums/LayoutEnums.h"

#include <compare>

namespace game {

/// A board cell: its column and its row.
struct Vec2I {
    int x = 0;
    int y = 0;

    constexpr Vec2I operator+(const Vec2I& other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2I operator-(const Vec2I& other) const { return {x - other.x, y - other.y}; }
    /// Orders column by column.
    constexpr auto operator<=>(const Vec2I&) const = default;
};

/// From a cell to its neighbour on that side.
constexpr Vec2I stepTowards(E_SIDE side)
{
    return {(side == E_SIDE::eRight) - (side == E_SIDE::eLeft), (side == E_SIDE::eAbove) - (side == E_SIDE::eBelow)};
}

} // namespace game
