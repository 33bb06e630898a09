#pragma once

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

} // namespace game
