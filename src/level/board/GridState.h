#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/LayoutEnums.h"
#include "data/config/TutorialConfig.h"
#include "level/board/GameObject_Tile.h"

#include <set>
#include <utility>
#include <vector>

namespace game {

class GameTile;
class InfiniteProgress;

/// Column by column, bottom to top; unlike an order by address, it lets one seed give one game.
struct BoardOrder {
    bool operator()(const GameObject_Tile* a, const GameObject_Tile* b) const
    {
        return std::pair(a->getX(), a->getY()) < std::pair(b->getX(), b->getY());
    }
};

using TileSet = std::set<GameObject_Tile*, BoardOrder>;

/// Tiles that match together.
struct S_GROUP_MATCH {
    engine::Vec2 displayPoint;
    TileSet tiles;
    S_GRID_POS powerTilePos;
    E_GAME_TILE powerTile = E_GAME_TILE::eNil;
};

/// What the board as it lies would destroy.
struct S_HIGHLIGHTED_TILES {
    TileSet matched;
    TileSet hitByPower;
    std::vector<S_GROUP_MATCH> groups;
    int runCount = 0;
};

/// The glowing strip between two neighbours of a run, kept while they stay neighbours.
struct S_CONNECTION_LIGHTING {
    engine::RefPtr<InfiniteProgress> strip;
    GameTile* from = nullptr;
    GameTile* to = nullptr;
};

/// The drag in progress and what it has matched.
struct S_GRID_STATE {
    static constexpr int kNoIndexYet = 999;

    void start(int column, int row, E_SCROLL_DIRECTION dragAxis)
    {
        *this = {};
        x = column;
        y = row;
        axis = dragAxis;
    }

    int x = 0;
    int y = 0;
    /// In points along the axis.
    float offset = 0.0f;
    int lastFloorIndex = kNoIndexYet;
    int lastRoundIndex = 0;
    E_SCROLL_DIRECTION axis = E_SCROLL_DIRECTION::eNil;
    E_SIDE direction = E_SIDE::eNil;
    S_HIGHLIGHTED_TILES highlighted;
};

} // namespace game
