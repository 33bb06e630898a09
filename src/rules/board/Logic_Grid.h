#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/LayoutEnums.h"
#include "engine/base/Ref.h"

#include <vector>

namespace game {

class Data_Respawn;
class GameObject_Tile;
class Manager_Grid;

/// The tile that a reshuffle puts on a cell.
struct S_SPAWN {
    GameObject_Tile* cell = nullptr;
    E_GAME_TILE kind = E_GAME_TILE::eNil;
};

/// The rules of the sliding board: new tiles, the reach of power tiles, possible moves and reshuffles. They read the
/// board of the level that is being played and never change it.
class Logic_Grid {
public:
    using Cells = std::vector<GameObject_Tile*>;
    using Groups = std::vector<Cells>;
    using Respawns = std::vector<engine::RefPtr<Data_Respawn>>;

    static constexpr unsigned kMatchLength = 3;

    void init() {}
    void reset() {}

    /// Power tiles and bombs match their colour.
    static bool getIsTileTypeMatchable(E_GAME_TILE a, E_GAME_TILE b);
    /// Null off the board.
    GameObject_Tile* getTileClose(GameObject_Tile* cell, E_SIDE side) const;

    // New tiles.
    E_GAME_TILE getRandomTile(GameObject_Tile* cell, bool atLevelStart = false, bool equalChances = false,
                              bool cascadeAllowed = true, bool noGear = false) const;
    E_GAME_TILE getRandomNormalTile() const;
    /// Removes the colour that would make a line with the two cells, unless it is the last entry.
    void removeEvolve(Respawns& entries, GameObject_Tile* near, GameObject_Tile* far) const;
    bool canGearBeSpawned(int row, int column) const;
    /// In per cent.
    float getGearProbability() const;

    // The cells that a power tile hits; never its own, and never a gear.
    Cells getTilesForPower_Pink(GameObject_Tile* cell, const Manager_Grid* board) const;
    Cells getTilesForPower_Yellow(GameObject_Tile* cell, const Manager_Grid* board) const;
    Cells getTilesForPower_Blue(GameObject_Tile* cell, const Manager_Grid* board) const;
    Cells getTilesForPower_Green(GameObject_Tile* cell, const Manager_Grid* board) const;
    Cells getTilesForPower_Orange(GameObject_Tile* cell, const Manager_Grid* board) const;

    // Possible moves; the searches append to `groups`, and may give a group twice.
    /// Runs within one line that only teleport cells or the board's edge hold apart.
    void getListOfPossibleCombination_CrossingTeleport(Groups& groups, bool columns, unsigned minLength,
                                                       bool breakOnOther) const;
    /// Lines that are completed by sliding one line across them.
    void getListOfPossibleCombination_DiffDirection(Groups& groups, bool columns) const;
    /// The nearest tile of that colour that is at, or can slide to, position `target` of a line; a slide is counted.
    GameObject_Tile* getFirstMovableInDirection(int line, int target, E_GAME_TILE kind, bool alongColumn,
                                                unsigned& slides) const;

    // Reshuffles: a few cells to recolour so that a move exists, or none.
    std::vector<S_SPAWN> getReshuffleTiles_LevelInit(const Cells& candidates) const;
    std::vector<S_SPAWN> getReshuffleTiles_MidGame() const;
    /// Appends windows: `length` plain colours in a line, on open cells.
    void getListOfReshuffleSpawnPlaces(Groups& windows, bool columns, unsigned length) const;
    void getListOfReshuffleSpawnPlacesFromVector(const Cells& candidates, Groups& windows, bool columns,
                                                 unsigned length) const;
    /// Gives one colour to all but one cell of a window, and to a tile that can slide into that one.
    void getListOfPossibleSpawns_FreeSpace(const Groups& windows, std::vector<S_SPAWN>& layout, bool acrossRow) const;
    Cells getLineOfPossibleSpawns(GameObject_Tile* cell, bool row) const;

private:
    void removeLineColours(Respawns& entries, const GameObject_Tile& cell) const;
    Cells getGroupAround(GameObject_Tile* anchor, bool columns) const;
};

} // namespace game
