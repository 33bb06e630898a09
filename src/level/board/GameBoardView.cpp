/*
 * Answers the board rules' questions by passing each one on, either to the cell or to the
 * Manager_Grid that comes in as an argument. Nothing is stored between calls, so a reply reflects
 * the board at that moment. currentBoard gets the board from a static accessor, and the other
 * board queries work on the reference the caller hands them. Cells are dereferenced at once, so a
 * cell passed in must not be null.
 */
#include "level/board/GameBoardView.h"

#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"

namespace game {

int GameBoardView::columnOf(const GameObject_Tile* cell) const
{
    return cell->getX();
}

int GameBoardView::rowOf(const GameObject_Tile* cell) const
{
    return cell->getY();
}

E_GAME_TILE GameBoardView::tileOf(const GameObject_Tile* cell) const
{
    return cell->getTileType();
}

E_GAME_OBJECT_TYPE GameBoardView::objectOf(const GameObject_Tile* cell) const
{
    return cell->getObjectType();
}

bool GameBoardView::isGearCell(const GameObject_Tile* cell) const
{
    return cell->isGear();
}

bool GameBoardView::hasTeleportObject(const GameObject_Tile* cell) const
{
    return cell->hasTeleportObject();
}

const Manager_Grid& GameBoardView::currentBoard() const
{
    return Manager_Grid::current();
}

int GameBoardView::boardWidth(const Manager_Grid& board) const
{
    return board.getWidth();
}

int GameBoardView::boardHeight(const Manager_Grid& board) const
{
    return board.getHeight();
}

int GameBoardView::gearCountOf(const Manager_Grid& board) const
{
    return board.getGearCount();
}

GameObject_Tile* GameBoardView::tileAt(const Manager_Grid& board, int x, int y) const
{
    // The coordinates go on as they are, with no call to isInside first.
    return board.getTile(x, y);
}

bool GameBoardView::isInside(const Manager_Grid& board, int x, int y) const
{
    return board.isPosInBounds({x, y});
}

std::vector<GameObject_Tile*> GameBoardView::columnAt(const Manager_Grid& board, int x) const
{
    return board.getColumn(x);
}

std::vector<GameObject_Tile*> GameBoardView::rowAt(const Manager_Grid& board, int y) const
{
    return board.getRow(y);
}

std::vector<GameObject_Tile*> GameBoardView::tilesWhere(const Manager_Grid& board,
                                                        const std::function<bool(GameObject_Tile*)>& wanted) const
{
    // Unlike the append methods below, this one hands its matches back in a vector of its own.
    return board.getTilesWhere(wanted);
}

void GameBoardView::appendTilesOfType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                                      const std::vector<E_GAME_TILE>& types, bool includeMatched) const
{
    // The kind is fixed to eAll, so callers narrow the search through types and includeMatched
    // alone.
    board.getTilesOfType(out, types, E_GAME_TILE_KIND::eAll, includeMatched);
}

void GameBoardView::appendTilesOfPropertyType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                                              const std::vector<E_GAME_OBJECT_TYPE>& objects, bool includeMatched) const
{
    board.getTilesOfPropertyType(out, objects, includeMatched);
}

void GameBoardView::appendPossibleSpawnPlaces(const Manager_Grid& board, std::vector<GameObject_Tile*>& out) const
{
    // The kind is fixed here too.
    board.getListOfPossibleSpawnPlaces(out, E_GAME_TILE_KIND::eAll);
}

} // namespace game
