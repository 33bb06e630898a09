#pragma once

#include "level/turn/GameState.h"

namespace game {

class GameObject_Tile;

/// Waits for the tap on a tile that applies the jewel bonus the player picked.
// PENDING: applying the bonuses (power tile, reshuffle, hammer) and paying for them.
class GameState_ReriravJewel : public GameState {
public:
    explicit GameState_ReriravJewel(IGameStateDelegate* delegate);

    void stateStart() override;
    void stateEnd() override;
    /// Never takes the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void activateBonus(GameObject_Tile* tile);

    bool _acceptingTap = false;
};

} // namespace game
