#pragma once

#include "level/turn/GameState.h"

namespace game {

class GameObject_Tile;

/// After a refill: collects the gears that stand on the bottom, and looks for the matches that the new tiles made.
/// It does all its work as it starts.
class GameState_GridCheck : public GameState {
public:
    explicit GameState_GridCheck(IGameStateDelegate* delegate);

    void stateStart() override;

    /// Whether nothing but gears and cells without tiles lies under the gear in its column.
    bool checkOrCollectGear(int column, GameObject_Tile* gear) const;

private:
    bool collectGears();
};

} // namespace game
