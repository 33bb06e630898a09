/*
 * Sorts cells into the classes that the rules work with, by combining the tile on a cell with the
 * object in it, both read through the board view. The line functions fetch the board in play on
 * each call and hold nothing between calls.
 */
#include "rules/board/BoardReading.h"

#include "rules/board/BoardView.h"
#include "rules/board/Logic_Grid.h"

namespace game {

namespace {

// Delivery, black and gear tiles are not in this list, so they never count as part of a match.
bool hasMatchingTile(const GameObject_Tile* cell)
{
    const E_GAME_TILE tile = tileOf(cell);
    return isPlainColour(tile) || isPowerTile(tile) || isBomb(tile) || tile == E_GAME_TILE::eFlask;
}

bool isOpenCell(const GameObject_Tile* cell)
{
    const E_GAME_OBJECT_TYPE object = objectOf(cell);
    return object == E_GAME_OBJECT_TYPE::eNil || isGoo(object) || isStone(object);
}

} // namespace

bool isMatchingOnOpenCell(const GameObject_Tile* cell)
{
    return hasMatchingTile(cell) && isOpenCell(cell);
}

bool isMatchingOnMatchingCell(const GameObject_Tile* cell)
{
    return hasMatchingTile(cell) && (isOpenCell(cell) || isIceCell(cell));
}

bool isPlainColourOnOpenCell(const GameObject_Tile* cell)
{
    return isPlainColour(tileOf(cell)) && isOpenCell(cell);
}

bool isIceCell(const GameObject_Tile* cell)
{
    return isIce(objectOf(cell));
}

// Ice stops a tile from sliding, as isOpenCell() does not accept it, although the same tile can
// still match.
bool isSlidingCell(const GameObject_Tile* cell)
{
    return isOpenCell(cell) && tileOf(cell) != E_GAME_TILE::eRandom && !isGearCell(cell);
}

bool isPassingCell(const GameObject_Tile* cell)
{
    return hasTeleportObject(cell) || objectOf(cell) == E_GAME_OBJECT_TYPE::eDeliveryPlace || isGearCell(cell);
}

// Compares the colours only. Two cells with the same colourless tile are equal as well, so
// removeEvolve() first checks that one of them can match.
bool haveSameColour(const GameObject_Tile* a, const GameObject_Tile* b)
{
    return Logic_Grid::getIsTileTypeMatchable(tileOf(a), tileOf(b));
}

std::vector<GameObject_Tile*> getBoardLine(int index, bool column)
{
    const Manager_Grid& board = currentBoard();
    return column ? columnAt(board, index) : rowAt(board, index);
}

// Position i of the result is column or row i of the board, ring included.
std::vector<std::vector<GameObject_Tile*>> getBoardLines(bool columns)
{
    const Manager_Grid& board = currentBoard();
    const int count = columns ? boardWidth(board) : boardHeight(board);
    std::vector<std::vector<GameObject_Tile*>> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        lines.push_back(getBoardLine(index, columns));
    return lines;
}

} // namespace game
