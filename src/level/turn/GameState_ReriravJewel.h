#pragma once

#include "core/enums/EconomyEnums.h"
#include "level/turn/GameState.h"

namespace game {

class GameObject_Tile;

/// Waits for the tap on a tile that applies the booster the player picked: a power tile, a reshuffle or a hammer blow.
/// A booster that is applied is paid for with one of the player's stock.
class GameState_ReriravJewel : public GameState {
public:
    /// The hammer's blow lands this long after the tap.
    static constexpr float kHammerSeconds = 0.4f;
    /// In the booster tutorial, the new power tile stands this long before the turn goes on.
    static constexpr float kTutorialPowerTileSeconds = 0.5f;

    explicit GameState_ReriravJewel(IGameStateDelegate* delegate);

    void stateStart() override;
    void stateEnd() override;
    /// Never takes the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    /// False when the tile does not take the active booster; nothing is then spent.
    bool activateBonus(GameObject_Tile* tile);

private:
    bool spawnPowerTile(GameObject_Tile* tile, bool inTutorial);
    bool swingHammer(GameObject_Tile* tile);
    void pay(E_BONUS_TYPE bonus, bool inTutorial);
    /// A delayed end finds the state still running only if nothing else ended it in between.
    void endLater(float seconds, E_GAME_STATE_TYPE next, bool powerTileMade);

    bool _acceptingTap = false;
    bool _running = false;
};

} // namespace game
