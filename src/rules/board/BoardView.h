#pragma once

#include "core/enums/BoardEnums.h"

#include <functional>
#include <vector>

// What the board rules read of a board and of its cells. The board is the level's, a floor above the rules, so these
// are defined with it, in level/board/BoardView.cpp, and the rules know its classes by name only.
namespace game {

class GameObject_Tile;
class Manager_Grid;

// A cell.
int columnOf(const GameObject_Tile* cell);
int rowOf(const GameObject_Tile* cell);
E_GAME_TILE tileOf(const GameObject_Tile* cell);
E_GAME_OBJECT_TYPE objectOf(const GameObject_Tile* cell);
bool isGearCell(const GameObject_Tile* cell);
bool hasTeleportObject(const GameObject_Tile* cell);

// A board. The sizes and positions include the ring.
/// The board of the level in play.
const Manager_Grid& currentBoard();
int boardWidth(const Manager_Grid& board);
int boardHeight(const Manager_Grid& board);
int gearCountOf(const Manager_Grid& board);
/// Null off the board.
GameObject_Tile* tileAt(const Manager_Grid& board, int x, int y);
/// Whether the position is inside the ring.
bool isInside(const Manager_Grid& board, int x, int y);
std::vector<GameObject_Tile*> columnAt(const Manager_Grid& board, int x);
std::vector<GameObject_Tile*> rowAt(const Manager_Grid& board, int y);
std::vector<GameObject_Tile*> tilesWhere(const Manager_Grid& board,
                                         const std::function<bool(GameObject_Tile*)>& wanted);

// Searches among the cells of every class; each appends to `out`.
void appendTilesOfType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                       const std::vector<E_GAME_TILE>& types, bool includeMatched);
void appendTilesOfPropertyType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                               const std::vector<E_GAME_OBJECT_TYPE>& objects, bool includeMatched);
/// Shuffled.
void appendPossibleSpawnPlaces(const Manager_Grid& board, std::vector<GameObject_Tile*>& out);

} // namespace game
