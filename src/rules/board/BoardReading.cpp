#include "rules/board/BoardReading.h"

#include "level/board/Manager_Grid.h"
#include "rules/board/Logic_Grid.h"

namespace game {

namespace {

bool hasMatchingTile(const GameObject_Tile* cell)
{
    const E_GAME_TILE tile = cell->getTileType();
    return isPlainColour(tile) || isPowerTile(tile) || isBomb(tile) || tile == E_GAME_TILE::eFlask;
}

bool isOpenCell(const GameObject_Tile* cell)
{
    const E_GAME_OBJECT_TYPE object = cell->getObjectType();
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
    return isPlainColour(cell->getTileType()) && isOpenCell(cell);
}

bool isIceCell(const GameObject_Tile* cell)
{
    return isIce(cell->getObjectType());
}

bool isSlidingCell(const GameObject_Tile* cell)
{
    return isOpenCell(cell) && cell->getTileType() != E_GAME_TILE::eRandom && !cell->isGear();
}

bool isPassingCell(const GameObject_Tile* cell)
{
    return cell->hasTeleportObject() || cell->getObjectType() == E_GAME_OBJECT_TYPE::eDeliveryPlace || cell->isGear();
}

bool haveSameColour(const GameObject_Tile* a, const GameObject_Tile* b)
{
    return Logic_Grid::getIsTileTypeMatchable(a->getTileType(), b->getTileType());
}

std::vector<GameObject_Tile*> getBoardLine(int index, bool column)
{
    const Manager_Grid& board = Manager_Grid::current();
    return column ? board.getColumn(index) : board.getRow(index);
}

std::vector<std::vector<GameObject_Tile*>> getBoardLines(bool columns)
{
    const Manager_Grid& board = Manager_Grid::current();
    std::vector<std::vector<GameObject_Tile*>> lines;
    for (int index = 0; index < (columns ? board.getWidth() : board.getHeight()); ++index)
        lines.push_back(getBoardLine(index, columns));
    return lines;
}

} // namespace game
