#pragma once

#include "core/utils/Vec2I.h"

#include <algorithm>

namespace game {

/// A rectangle of board cells: the columns x to x + width - 1 and the rows y to y + height - 1.
struct RectI {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const RectI&) const = default;

    constexpr int lastColumn() const { return x + width - 1; }
    constexpr int lastRow() const { return y + height - 1; }

    constexpr bool containsPoint(const Vec2I& cell) const
    {
        return cell.x >= x && cell.x <= lastColumn() && cell.y >= y && cell.y <= lastRow();
    }

    /// Whether the two share a cell.
    constexpr bool intersectsRect(const RectI& other) const
    {
        return std::max(x, other.x) <= std::min(lastColumn(), other.lastColumn()) &&
               std::max(y, other.y) <= std::min(lastRow(), other.lastRow());
    }

    /// The smallest rectangle that covers both.
    constexpr RectI unionWithRect(const RectI& other) const
    {
        const int left = std::min(x, other.x);
        const int bottom = std::min(y, other.y);
        return {left, bottom, std::max(lastColumn(), other.lastColumn()) - left + 1,
                std::max(lastRow(), other.lastRow()) - bottom + 1};
    }

    constexpr void merge(const RectI& other) { *this = unionWithRect(other); }
};

} // namespace game
