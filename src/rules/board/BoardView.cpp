/*
 * Gives the rules free functions for reading a board, each of which forwards to the single
 * installed view. setBoardView() must have run before the first read. Nothing is cached here, so
 * every call reflects what the view answers at that moment.
 */
#include "rules/board/BoardView.h"

#include "engine/base/Assert.h"

#include <utility>

namespace game {

namespace {

// A local static is built on first use, so installing a view does not depend on the order in which
// source files are initialised.
std::unique_ptr<IBoardView>& installedView()
{
    static std::unique_ptr<IBoardView> view;
    return view;
}

// Every read passes through here, so a view that was not installed is caught in one place.
const IBoardView& view()
{
    WREN_ASSERT(installedView() != nullptr);
    return *installedView();
}

} // namespace

void setBoardView(std::unique_ptr<IBoardView> view)
{
    // The parameter hides the function view() in this scope, hence the direct use of
    // installedView(). Passing null leaves no view, and the next read then meets the assertion.
    installedView() = std::move(view);
}

int columnOf(const GameObject_Tile* cell)
{
    // The method shares its name with this function. Without the view() in front, the call would
    // recurse, and the same holds for the forwards below.
    return view().columnOf(cell);
}

int rowOf(const GameObject_Tile* cell)
{
    return view().rowOf(cell);
}

E_GAME_TILE tileOf(const GameObject_Tile* cell)
{
    return view().tileOf(cell);
}

E_GAME_OBJECT_TYPE objectOf(const GameObject_Tile* cell)
{
    return view().objectOf(cell);
}

bool isGearCell(const GameObject_Tile* cell)
{
    return view().isGearCell(cell);
}

bool hasTeleportObject(const GameObject_Tile* cell)
{
    return view().hasTeleportObject(cell);
}

const Manager_Grid& currentBoard()
{
    return view().currentBoard();
}

int boardWidth(const Manager_Grid& board)
{
    return view().boardWidth(board);
}

int boardHeight(const Manager_Grid& board)
{
    return view().boardHeight(board);
}

int gearCountOf(const Manager_Grid& board)
{
    return view().gearCountOf(board);
}

// Takes the column first and the row second, unlike Logic_Grid::canGearBeSpawned().
GameObject_Tile* tileAt(const Manager_Grid& board, int x, int y)
{
    return view().tileAt(board, x, y);
}

bool isInside(const Manager_Grid& board, int x, int y)
{
    return view().isInside(board, x, y);
}

std::vector<GameObject_Tile*> columnAt(const Manager_Grid& board, int x)
{
    return view().columnAt(board, x);
}

std::vector<GameObject_Tile*> rowAt(const Manager_Grid& board, int y)
{
    return view().rowAt(board, y);
}

std::vector<GameObject_Tile*> tilesWhere(const Manager_Grid& board, const std::function<bool(GameObject_Tile*)>& wanted)
{
    return view().tilesWhere(board, wanted);
}

void appendTilesOfType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                       const std::vector<E_GAME_TILE>& types, bool includeMatched)
{
    return view().appendTilesOfType(board, out, types, includeMatched);
}

void appendTilesOfPropertyType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                               const std::vector<E_GAME_OBJECT_TYPE>& objects, bool includeMatched)
{
    return view().appendTilesOfPropertyType(board, out, objects, includeMatched);
}

// Logic_Grid::getTilesForPower_Green() keeps only the first few places, so its random choice rests
// on the shuffled order.
void appendPossibleSpawnPlaces(const Manager_Grid& board, std::vector<GameObject_Tile*>& out)
{
    return view().appendPossibleSpawnPlaces(board, out);
}

} // namespace game
