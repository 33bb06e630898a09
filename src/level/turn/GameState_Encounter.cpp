#include "level/turn/GameState_Encounter.h"

#include "core/CMain.h"
#include "data/levels/Data_Encounter.h"
#include "level/Manager_Level.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"

namespace game {

GameState_Encounter::GameState_Encounter(IGameStateDelegate* delegate)
    : GameState(E_GAME_STATE_TYPE::eEncounter, delegate)
{
    setStateNext(E_GAME_STATE_TYPE::eEndOfTurn);
}

GameState_Encounter::~GameState_Encounter()
{
    // The level may have dropped its battle before the screen drops its states.
    stopListening(this, nullptr);
    const Manager_Level* level = CMain::getInstance()->managerLevel.get();
    if (_managerEncounter && level && level->managerEncounter.get() == _managerEncounter)
        _managerEncounter->onExit();
}

void GameState_Encounter::stateStart()
{
    _running = true;
    _managerEncounter->setDelegate(this);
    GameState::stateStart();

    if (const Data_Encounter* monster = _managerEncounter->getCurrentEncounter();
        monster && monster->getCurrentHitPoints() == 0) {
        const int gold = _managerEncounter->showGoldDrop(monster->getHitPoints());
        _managerQuest->questDestroyedMonster(monster->getType(), monster->getHitPoints(),
                                             _managerEncounter->getWorldPosEnemy(), static_cast<unsigned>(gold));
    }

    const unsigned score = _managerQuest->getScore();
    if (score > _lastScore) {
        if (_managerQuest->questGetCurrentState() == E_QUEST_STATE::ePlaying)
            _managerQuest->showScoreBonus(score - _lastScore);
        _lastScore = score;
    }

    if (_managerEncounter->getEnemyLife() > 0) {
        onEncounterDidFinished();
        return;
    }
    // The battle reports the start and the end of the change of monster, which ends the state.
    _managerEncounter->spawnNextEnemy(/*withThrow=*/false);
}

void GameState_Encounter::stateEnd()
{
    if (!_running)
        return;
    _running = false;
    if (_managerEncounter->getDelegate() == this)
        _managerEncounter->setDelegate(nullptr);
    GameState::stateEnd();
}

void GameState_Encounter::onEncounterDidStarted()
{
    if (_running)
        _managerGrid->setEnabledFade(/*dark=*/true, /*animated=*/true);
}

void GameState_Encounter::onEncounterDidFinished()
{
    if (!_running)
        return;
    _managerGrid->setEnabledFade(/*dark=*/false, /*animated=*/true);
    stateEnd();
}

} // namespace game
