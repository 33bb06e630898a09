#include "level/turn/GameState_Encounter.h"

#include "core/CMain.h"
#include "data/levels/Data_Encounter.h"
#include "level/Manager_Level.h"
#include "level/battle/HealthBar.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"
#include "level/turn/IGameStateDelegate.h"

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
    settleTheMonster();
}

void GameState_Encounter::settleTheMonster()
{
    rewardADefeatedMonster();
    showTheScoreBonus();
    if (_managerEncounter->getEnemyLife() > 0) {
        onEncounterDidFinished();
        return;
    }
    // The battle reports the start and the end of the change of monster, which ends the state.
    _managerEncounter->spawnNextEnemy(/*withThrow=*/false);
}

void GameState_Encounter::rewardADefeatedMonster()
{
    const Data_Encounter* monster = _managerEncounter->getCurrentEncounter();
    if (!monster || monster->getCurrentHitPoints() != 0)
        return;
    const int gold = _managerEncounter->showGoldDrop(monster->getHitPoints());
    _managerQuest->questDestroyedMonster(monster->getType(), monster->getHitPoints(),
                                         _managerEncounter->getWorldPosEnemy(), static_cast<unsigned>(gold));
}

void GameState_Encounter::showTheScoreBonus()
{
    const unsigned score = _managerQuest->getScore();
    if (score <= _lastScore)
        return;
    if (_managerQuest->questGetCurrentState() == E_QUEST_STATE::ePlaying)
        _managerQuest->showScoreBonus(score - _lastScore);
    _lastScore = score;
}

bool GameState_Encounter::arrivedDefeated() const
{
    // A monster of no hit points at all would be defeated again and again.
    const Data_Encounter* monster = _managerEncounter->getCurrentEncounter();
    return monster && monster->getCurrentHitPoints() == 0 && monster->getHitPoints() > 0;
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
    // A monster that the damage left over from the last one defeated on its way in is seen to run out on its bar, and
    // then leaves as any defeated one does, before the player's turn.
    if (arrivedDefeated() && _delegate) {
        _delegate->onRunActionAfterDelay(HealthBar::kUpdateSeconds, [this] {
            if (_running)
                settleTheMonster();
        });
        return;
    }
    _managerGrid->setEnabledFade(/*dark=*/false, /*animated=*/true);
    stateEnd();
}

} // namespace game
