/*
 * Declares the IBoardView implementation through which the board rules can read the level's board
 * without calling Manager_Grid or GameObject_Tile themselves. A caller takes the board from
 * currentBoard, asks it for cells, and passes those back to the cell queries. The overrides are
 * all const, yet cells come out as non-const pointers, so whoever receives one can still change
 * it.
 */
#pragma once

#include "rules/board/BoardView.h"

namespace game {

/// The board rules' view of the level's board and its cells.
class GameBoardView final : public IBoardView {
public:
    int columnOf(const GameObject_Tile* cell) const override;
    int rowOf(const GameObject_Tile* cell) const override;
    E_GAME_TILE tileOf(const GameObject_Tile* cell) const override;
    E_GAME_OBJECT_TYPE objectOf(const GameObject_Tile* cell) const override;
    bool isGearCell(const GameObject_Tile* cell) const override;
    bool hasTeleportObject(const GameObject_Tile* cell) const override;
    // Returns a reference, and so has no way to report that there is no board.
    const Manager_Grid& currentBoard() const override;
    int boardWidth(const Manager_Grid& board) const override;
    int boardHeight(const Manager_Grid& board) const override;
    int gearCountOf(const Manager_Grid& board) const override;
    GameObject_Tile* tileAt(const Manager_Grid& board, int x, int y) const override;
    bool isInside(const Manager_Grid& board, int x, int y) const override;
    std::vector<GameObject_Tile*> columnAt(const Manager_Grid& board, int x) const override;
    std::vector<GameObject_Tile*> rowAt(const Manager_Grid& board, int y) const override;
    std::vector<GameObject_Tile*> tilesWhere(const Manager_Grid& board,
                                             const std::function<bool(GameObject_Tile*)>& wanted) const override;
    // The append methods hand the caller's vector on without clearing it first.
    void appendTilesOfType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                           const std::vector<E_GAME_TILE>& types, bool includeMatched) const override;
    void appendTilesOfPropertyType(const Manager_Grid& board, std::vector<GameObject_Tile*>& out,
                                   const std::vector<E_GAME_OBJECT_TYPE>& objects, bool includeMatched) const override;
    void appendPossibleSpawnPlaces(const Manager_Grid& board, std::vector<GameObject_Tile*>& out) const override;
};

} // namespace game
