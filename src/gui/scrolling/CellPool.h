#pragma once

#include "engine/scene/Node.h"

#include <algorithm>
#include <deque>
#include <ranges>
#include <vector>

namespace game {

/// The cells of a recycling list: those in sight, in order of arrival, and those waiting to be used again.
template <class Cell>
class CellPool {
public:
    using Cells = std::vector<engine::RefPtr<Cell>>;

    const Cells& visible() const { return _visible; }

    /// Null when that cell is not in sight.
    Cell* find(long index) const
    {
        const auto found = std::ranges::find(_visible, index, indexOf);
        return found == _visible.end() ? nullptr : found->get();
    }

    void sortByIndex() { std::ranges::stable_sort(_visible, {}, indexOf); }

    void show(engine::Node& list, Cell* cell)
    {
        _visible.emplace_back(cell);
        list.addChild(cell);
    }

    void recycle(engine::Node& list, Cell* cell)
    {
        cell->onCellWillRecycle();
        _waiting.emplace_back(cell);
        std::erase_if(_visible, [cell](const Cell* other) { return other == cell; });
        if (cell->getParent() == &list)
            list.removeChild(cell);
        cell->reset();
    }

    /// The cell that has waited longest, autoreleased; null when none waits.
    Cell* dequeue()
    {
        if (_waiting.empty())
            return nullptr;
        Cell* cell = _waiting.front();
        cell->autorelease();
        _waiting.pop_front();
        return cell;
    }

    /// The frontmost cell of the list that `isHit` accepts, or null.
    template <class Predicate>
    static Cell* findFrontmost(const engine::Node& list, Predicate isHit)
    {
        const auto& children = list.getChildren();
        for (const auto& child : std::views::reverse(children)) {
            if (auto* cell = dynamic_cast<Cell*>(child.get()); cell && isHit(*cell))
                return cell;
        }
        return nullptr;
    }

private:
    static long indexOf(const Cell* cell) { return cell->getIndex(); }

    Cells _visible;
    std::deque<engine::RefPtr<Cell>> _waiting;
};

} // namespace game
