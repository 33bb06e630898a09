/*
 * Works out which cells to recolour so that the board offers a move again. It cuts the lines into
 * windows of neighbouring candidate cells, leaves one cell of a window out as a gap, and gives the
 * others one colour together with a cell in the line that crosses the gap. Sliding that line then
 * fills the gap and completes the match.
 */
#include "core/utils/MathUtils.h"
#include "rules/board/BoardReading.h"
#include "rules/board/BoardView.h"
#include "rules/board/Logic_Grid.h"

#include <algorithm>

namespace game {

namespace {

// `choices` must not be empty, or the upper bound wraps round to the largest unsigned number.
template <class T>
const T& pickOne(const std::vector<T>& choices)
{
    return choices[MathUtils::getRandomUint(0, static_cast<unsigned>(choices.size()) - 1)];
}

Logic_Grid::Cells getRecolourableCells()
{
    return tilesWhere(currentBoard(), isPlainColourOnOpenCell);
}

} // namespace

std::vector<S_SPAWN> Logic_Grid::getReshuffleTiles_LevelInit(const Cells& candidates) const
{
    std::vector<S_SPAWN> layout;
    // Rows are tried only when the columns offer no layout. The result is empty when neither does.
    for (const bool columns : {true, false}) {
        Groups windows;
        getListOfReshuffleSpawnPlacesFromVector(candidates, windows, columns, kMatchLength);
        getListOfPossibleSpawns_FreeSpace(windows, layout, /*acrossRow=*/columns);
        if (!layout.empty())
            break;
    }
    return layout;
}

std::vector<S_SPAWN> Logic_Grid::getReshuffleTiles_MidGame() const
{
    return getReshuffleTiles_LevelInit(getRecolourableCells());
}

void Logic_Grid::getListOfReshuffleSpawnPlaces(Groups& windows, bool columns, unsigned length) const
{
    getListOfReshuffleSpawnPlacesFromVector(getRecolourableCells(), windows, columns, length);
}

void Logic_Grid::getListOfReshuffleSpawnPlacesFromVector(const Cells& candidates, Groups& windows, bool columns,
                                                         unsigned length) const
{
    Cells window;
    const auto endWindow = [&] {
        if (window.size() == length)
            windows.push_back(window);
        window.clear();
    };
    for (const Cells& line : getBoardLines(columns)) {
        for (GameObject_Tile* cell : line) {
            // The cell that closes a full window does not start the next one: with a length of 3,
            // seven candidates in a row give the windows 0 to 2 and 4 to 6.
            if (window.size() < length && std::ranges::count(candidates, cell) > 0)
                window.push_back(cell);
            else
                endWindow();
        }
        // Closing at the end of the line keeps a window from running on into the next one.
        endWindow();
    }
}

void Logic_Grid::getListOfPossibleSpawns_FreeSpace(const Groups& windows, std::vector<S_SPAWN>& layout,
                                                   bool acrossRow) const
{
    struct Candidate {
        Cells staying;
        Cells sliding;
    };
    std::vector<Candidate> candidates;
    for (const Cells& window : windows) {
        for (GameObject_Tile* gap : window) {
            Candidate candidate{window, getLineOfPossibleSpawns(gap, acrossRow)};
            // The gap gets no entry in the layout. The crossing line meets the window only there,
            // so the staying and sliding cells never overlap.
            std::erase(candidate.staying, gap);
            if (!candidate.sliding.empty())
                candidates.push_back(std::move(candidate));
        }
    }
    if (candidates.empty())
        return;

    const Candidate& chosen = pickOne(candidates);
    const E_GAME_TILE colour = getRandomNormalTile();
    for (GameObject_Tile* cell : chosen.staying)
        layout.push_back({cell, colour});
    layout.push_back({pickOne(chosen.sliding), colour});
}

Logic_Grid::Cells Logic_Grid::getLineOfPossibleSpawns(GameObject_Tile* cell, bool row) const
{
    Cells line = getBoardLine(row ? rowOf(cell) : columnOf(cell), /*column=*/!row);
    // Ice anywhere in the line rules it out, so the test comes before the cells are filtered.
    if (std::ranges::any_of(line, isIceCell))
        return {};
    std::erase_if(line,
                  [cell](const GameObject_Tile* other) { return other == cell || !isPlainColourOnOpenCell(other); });
    return line;
}

} // namespace game
