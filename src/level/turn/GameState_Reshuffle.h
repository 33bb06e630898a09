#pragma once

#include "core/enums/BoardEnums.h"
#include "level/turn/GameState.h"
#include "rules/board/Logic_Grid.h"

#include <vector>

namespace game {

class GameObject_Tile;

/// Deals new tiles when the board has no move left: the movable tiles fly off the screen and come back rearranged.
/// Without a rearrangement that has a move the level is lost.
class GameState_Reshuffle : public GameState {
public:
    explicit GameState_Reshuffle(IGameStateDelegate* delegate);

    void stateStart() override;

    /// A plain colour on a cell without an object, or under goo or a stone.
    static bool isValidTileForReshuffle(const GameObject_Tile* tile);

private:
    void animateTileMoveOut(GameObject_Tile* tile);
    void onAfterTileHide();
    void animateTileMoveIn(GameObject_Tile* tile, E_GAME_TILE type);
    void onAfterTileSpawn();

    std::vector<S_SPAWN> _plan;
    std::vector<GameObject_Tile*> _moving;
    int _pending = 0;
};

} // namespace game
