/*
 * Answers questions about the board and its cells through free functions that forward to
 * GameObject_Tile and Manager_Grid. Nothing is stored or cached here, so each answer reflects the
 * board at the time of the call. The cell functions dereference their argument directly and need a
 * non-null cell.
 */
#include "rules/board/BoardView.h"

#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"

namespace game {

int columnOf(const GameObject_Tile* cell)
{
    return cell->getX();
}

int rowOf(const GameObject_Tile* cell)
{
    return cell->getY();
}

E_GAME_TILE tileOf(const GameObject_Tile* cell)
{
    return cell->getTileType();
}

E_GAME_OBJECT_TYPE objectOf(const GameObject_Tile* cell)
{
    return cell->getObjectType();
}

bool isGearCell(const GameObject_Tile* cell)
{
    return cell->isGear();
}

bool hasTeleportObject(const GameObject_Tile* cell)
{
    return cell->hasTeleportObject();
}

const Manager_Grid& currentBoard()
{
    return Manager_Grid::current();
}

int boardWidth(const Manager_Grid& board)
{
    return board.getWidth();
}

int boardHeight(const Manager_Grid& board)
{
    return board.getHeight();
}

int gearCountOf(const Manager_Grid& board)
{
    return board.getGearCount();
}

// A const board still hands out a modifiable tile, so constness here does not protect the cells.
GameObject_Tile* tileAt(const Manager_Grid& board, int x, int y)
{
    return board.getTile(x, y);
}

bool isInside(const Manager_Grid& board, int x, int y)
{
    return board.isPosInBounds({x, y});
}

// The vector is returned by value: reordering or shrinking it leaves the board alone, but its
// pointers lead to the board's own tiles.
std::vector<GameObject_Tile*> columnAt(const Manager_Grid& board, int x)
{
    return board.getColumn(x);
}

std::vector<GameObject_Tile*> rowAt(const Manager_Grid& board, int y)
{
    return board.getRow(y);
}

std::vector<GameObject_Tile*> tilesWhere(const Manager_Grid& board, const std::function<bool(GameObject_Tile*)>& wanted)
{
    return board.getTilesWhere(wanted);
}

// Results go into the caller's vector instead of a new one. The kind is fixed to eAll, so callers
// choose by type and by includeMatched, not by kind.
void appendTilesOfType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                       const std::vector<E_GAME_TILE>& types, bool includeMatched)
{
    board.getTilesOfType(out, types, E_GAME_TILE_KIND::eAll, includeMatched);
}

void appendTilesOfPropertyType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                               const std::vector<E_GAME_OBJECT_TYPE>& objects, bool includeMatched)
{
    board.getTilesOfPropertyType(out, objects, includeMatched);
}

void appendPossibleSpawnPlaces(const Manager_Grid& board, std::vector<GameObject_Tile*>& out)
{
    // Here too the kind is fixed to eAll.
    board.getListOfPossibleSpawnPlaces(out, E_GAME_TILE_KIND::eAll);
}

} // namespace game
