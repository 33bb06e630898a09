#include "level/turn/GameState_ReriravJewel.h"

#include "level/jewels/Manager_Jewels.h"

namespace game {

GameState_ReriravJewel::GameState_ReriravJewel(IGameStateDelegate* delegate)
    : GameState(E_GAME_STATE_TYPE::eReriravJewel, delegate)
{
    _jewelsEnabled = true;
}

void GameState_ReriravJewel::stateStart()
{
    _acceptingTap = true;
    GameState::stateStart();
}

void GameState_ReriravJewel::stateEnd()
{
    if (_managerJewels)
        _managerJewels->setActiveBonus(E_BONUS_TYPE::eNil);
    GameState::stateEnd();
}

bool GameState_ReriravJewel::onTouchBegan(engine::Touch*, engine::Event*)
{
    // PENDING: a tap on a cell of the board calls activateBonus() with its tile.
    return false;
}

void GameState_ReriravJewel::activateBonus(GameObject_Tile*)
{
    // PENDING: the power-tile, reshuffle and hammer bonuses, their use counts and their cost.
    _acceptingTap = false;
}

} // namespace game
