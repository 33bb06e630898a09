/*
 * Collects groups of same-coloured tiles that lie in one line or that a single slide would bring
 * together. One search reads each board line as a ring and cuts it into runs. The other takes each
 * matching cell in turn as an anchor and searches the neighbouring lines for tiles that stand
 * level with it or could slide there. Both append to the caller's groups and can add the same
 * cells more than once.
 */
#include "rules/board/BoardReading.h"
#include "rules/board/BoardView.h"
#include "rules/board/Logic_Grid.h"

#include <algorithm>
#include <set>
#include <utility>

namespace game {

namespace {

using Cells = Logic_Grid::Cells;

/// Column by column, bottom to top, as the board orders its groups, so that one seed gives one game.
struct ByPlace {
    bool operator()(const GameObject_Tile* a, const GameObject_Tile* b) const
    {
        return std::pair(columnOf(a), rowOf(a)) < std::pair(columnOf(b), rowOf(b));
    }
};

unsigned getLongestSlidingStretch(const Cells& cells)
{
    unsigned longest = 0;
    unsigned stretch = 0;
    for (const GameObject_Tile* cell : cells) {
        stretch = isSlidingCell(cell) ? stretch + 1 : 0;
        longest = std::max(longest, stretch);
    }
    return longest;
}

void appendRuns(Logic_Grid::Groups& groups, const Cells& line, unsigned minLength, bool breakOnOther)
{
    // Twice round, so that a run across the board's edge is seen whole.
    Cells walk = line;
    walk.insert(walk.end(), line.begin(), line.end());
    // Measured before the passing cells are removed, because their removal changes which cells are
    // neighbours.
    if (getLongestSlidingStretch(walk) < Logic_Grid::kMatchLength)
        return;
    std::erase_if(walk, isPassingCell);
    if (std::ranges::any_of(walk, isIceCell))
        return;

    Cells run;
    const auto closeRun = [&] {
        if (run.size() >= minLength) {
            // A run can hold a cell twice, once from each round, and the set drops the repeat.
            // With a minLength of 3, the line R R B B R gives one run of cells 4, 0 and 1, which
            // comes out as 0, 1, 4.
            const std::set<GameObject_Tile*, ByPlace> distinct(run.begin(), run.end());
            groups.emplace_back(distinct.begin(), distinct.end());
        }
        run.clear();
    };
    for (GameObject_Tile* cell : walk) {
        if (isMatchingOnOpenCell(cell)) {
            if (!run.empty() && !haveSameColour(cell, run.back()))
                closeRun();
            run.push_back(cell);
        } else if (breakOnOther) {
            closeRun();
        }
    }
    // The last run has no cell after it that would close it.
    closeRun();
}

} // namespace

void Logic_Grid::getListOfPossibleCombination_CrossingTeleport(Groups& groups, bool columns, unsigned minLength,
                                                               bool breakOnOther) const
{
    for (const Cells& line : getBoardLines(columns))
        appendRuns(groups, line, minLength, breakOnOther);
}

void Logic_Grid::getListOfPossibleCombination_DiffDirection(Groups& groups, bool columns) const
{
    for (const Cells& line : getBoardLines(columns)) {
        for (GameObject_Tile* anchor : line) {
            if (!isMatchingOnMatchingCell(anchor))
                continue;
            if (Cells group = getGroupAround(anchor, columns); group.size() >= kMatchLength)
                groups.push_back(std::move(group));
        }
    }
}

// A match already at the target costs no slide. Otherwise the nearest match is taken and `slides`
// grows by one; for target 3 the positions 2, 4, 1, 5 are tried in that order, so the lower one
// wins a tie.
GameObject_Tile* Logic_Grid::getFirstMovableInDirection(int line, int target, E_GAME_TILE kind, bool alongColumn,
                                                        unsigned& slides) const
{
    const Cells cells = getBoardLine(line, alongColumn);
    const auto matchesAt = [&](int position) {
        return position >= 0 && position < std::ssize(cells) && getIsTileTypeMatchable(tileOf(cells[position]), kind);
    };
    if (target < 0 || target >= std::ssize(cells))
        return nullptr;
    if (matchesAt(target))
        return cells[target];
    if (!isSlidingCell(cells[target]) || std::ranges::any_of(cells, isIceCell))
        return nullptr;

    for (int distance = 1; distance < std::ssize(cells); ++distance) {
        for (const int position : {target - distance, target + distance}) {
            if (matchesAt(position)) {
                ++slides;
                return cells[position];
            }
        }
    }
    return nullptr;
}

Logic_Grid::Cells Logic_Grid::getGroupAround(GameObject_Tile* anchor, bool columns) const
{
    const int anchorLine = columns ? columnOf(anchor) : rowOf(anchor);
    const int position = columns ? rowOf(anchor) : columnOf(anchor);
    unsigned slides = 0;
    const auto findIn = [&](int line) {
        return getFirstMovableInDirection(line, anchorLine, tileOf(anchor), !columns, slides);
    };

    Cells group{anchor};
    // This can ask for line -1, and the loop below for a line past the last one, so the lookup has
    // to accept both.
    GameObject_Tile* before = findIn(position - 1);
    if (before)
        group.push_back(before);
    bool beforeSlides = slides > 0;

    for (int line = position + 1; GameObject_Tile* next = findIn(line); ++line) {
        // A move slides one line. The cell before the anchor gives way, unless the group is a match already.
        if (slides > 1) {
            // Say the tiles before and after the anchor both need a slide: the one before is
            // dropped, the one after stays as the single slide, and the group grows on until
            // another slide is needed.
            if (!beforeSlides || group.size() >= kMatchLength)
                break;
            std::erase(group, before);
            beforeSlides = false;
            slides = 1;
        }
        group.push_back(next);
    }
    return group;
}

} // namespace game
