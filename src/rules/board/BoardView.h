#pragma once

#include "core/enums/BoardEnums.h"

#include <functional>
#include <memory>
#include <vector>

// What the board rules read of a board and of its cells. The board is the level's, a floor above the rules, so these
// ask the view that the level implements (`GameBoardView`) and the start-up installs, and the rules know its classes by
// name only.
namespace game {

class GameObject_Tile;
class Manager_Grid;

/// The board and its cells as the rules read them; the operations below ask the installed view.
class IBoardView {
public:
    virtual ~IBoardView() = default;

    virtual int columnOf(const GameObject_Tile* cell) const = 0;
    virtual int rowOf(const GameObject_Tile* cell) const = 0;
    virtual E_GAME_TILE tileOf(const GameObject_Tile* cell) const = 0;
    virtual E_GAME_OBJECT_TYPE objectOf(const GameObject_Tile* cell) const = 0;
    virtual bool isGearCell(const GameObject_Tile* cell) const = 0;
    virtual bool hasTeleportObject(const GameObject_Tile* cell) const = 0;
    virtual const Manager_Grid& currentBoard() const = 0;
    virtual int boardWidth(const Manager_Grid& board) const = 0;
    virtual int boardHeight(const Manager_Grid& board) const = 0;
    virtual int gearCountOf(const Manager_Grid& board) const = 0;
    virtual GameObject_Tile* tileAt(const Manager_Grid& board, int x, int y) const = 0;
    virtual bool isInside(const Manager_Grid& board, int x, int y) const = 0;
    virtual std::vector<GameObject_Tile*> columnAt(const Manager_Grid& board, int x) const = 0;
    virtual std::vector<GameObject_Tile*> rowAt(const Manager_Grid& board, int y) const = 0;
    virtual std::vector<GameObject_Tile*> tilesWhere(const Manager_Grid& board,
                                                     const std::function<bool(GameObject_Tile*)>& wanted) const = 0;
    virtual void appendTilesOfType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                                   const std::vector<E_GAME_TILE>& types, bool includeMatched) const = 0;
    virtual void appendTilesOfPropertyType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                                           const std::vector<E_GAME_OBJECT_TYPE>& objects,
                                           bool includeMatched) const = 0;
    virtual void appendPossibleSpawnPlaces(const Manager_Grid& board, std::vector<GameObject_Tile*>& out) const = 0;
};

/// Installed by the start-up before any rule reads a board.
void setBoardView(std::unique_ptr<IBoardView> view);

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
