#pragma once

#include "core/enums/BoardEnums.h"

namespace game {

class GameTile;

/// Told when a drawing layer of a cell wants to lie under, among or above the tiles.
class ITileZOrderDelegate {
public:
    virtual ~ITileZOrderDelegate() = default;

    virtual void onTileZOrderChanged(GameTile* layer, E_TILE_Z_ORDER order) = 0;
};

} // namespace game
