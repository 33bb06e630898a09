/*
 * Settles what follows a finished turn, mostly within stateStart(). Queued monster throws go
 * first; otherwise the bombs are counted down when the board's flag asks for it, the most urgent
 * alarm is sounded and the next state is chosen. An exploded bomb is the one case where
 * stateStart() returns without stateEnd(): update() then times the ringing, and
 * onAnimateBombExposionEnd() tidies the tiles and hands over to the end of the level.
 */
#include "level/turn/GameState_EndOfTurn.h"

#include "core/enums/SoundEnums.h"
#include "core/sound/Manager_Sound.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/GameTile.h"
#include "level/board/Manager_Grid.h"
#include "level/effects/Animations.h"
#include "level/quest/Manager_Quest.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

/// How long an exploded bomb rings before the level ends.
constexpr float kExplosionSeconds = 4.0f;

/// By alarm.
constexpr E_SOUND_TYPE kAlarmSounds[] = {
    E_SOUND_TYPE::eNil,
    E_SOUND_TYPE::eBombTickNormal,
    E_SOUND_TYPE::eBombTickUrgent1,
    E_SOUND_TYPE::eBombTickUrgent2,
    E_SOUND_TYPE::eBombRing,
};

constexpr int kOneTurnLeft = 1;
constexpr int kTwoTurnsLeft = 2;

// Builds a fresh list at each call, with bombs already in a match included, so the countdown, the
// ringing and the tidying up each look at the board as it is then.
Manager_Grid::Cells bombsOf(const Manager_Grid& board)
{
    using enum E_GAME_TILE;
    Manager_Grid::Cells bombs;
    board.getTilesOfType(bombs, {ePinkBomb, eGreenBomb, eBlueBomb, eYellowBomb, eOrangeBomb}, E_GAME_TILE_KIND::eAll,
                         /*includeMatched=*/true);
    return bombs;
}

} // namespace

GameState_EndOfTurn::GameState_EndOfTurn(IGameStateDelegate* delegate)
    : GameState(E_GAME_STATE_TYPE::eEndOfTurn, delegate)
{
}

void GameState_EndOfTurn::stateStart()
{
    GameState::stateStart();
    setStateNext(E_GAME_STATE_TYPE::eIdle);
    _explosionRunning = false;
    _explosionTimer = 0.0f;
    _bombSound = 0;

    // Bombs wait for the pass that follows the monster's throws.
    if (!_managerEncounter->getThrowQueue().empty()) {
        setStateNext(E_GAME_STATE_TYPE::eEncounterRespawn);
        stateEnd();
        return;
    }

    BombAlarm alarm = BombAlarm::eNil;
    if (_managerQuest->questGetCurrentState() == E_QUEST_STATE::ePlaying && _managerGrid->getCountBombsDownThisTurn()) {
        // Cleared before the count, so that entering this state again does not take another turn
        // off the bombs until the flag is set anew.
        _managerGrid->setCountBombsDownThisTurn(false);
        alarm = countBombsDown();
    }
    Manager_Sound& sound = *Manager_Sound::getInstance();
    if (alarm == BombAlarm::eExploded) {
        animateBombExposion();
        _bombSound = sound.soundPlay(kAlarmSounds[toInt(alarm)], /*force=*/true, /*loop=*/true);
        return;
    }
    // The alarm's number is the index into kAlarmSounds, so the enum and the table must keep the
    // same order.
    if (alarm != BombAlarm::eNil)
        sound.soundPlay(kAlarmSounds[toInt(alarm)]);
    if (_managerQuest->questGetCurrentState() != E_QUEST_STATE::ePlaying)
        setStateNext(E_GAME_STATE_TYPE::eEndGame);
    stateEnd();
}

GameState_EndOfTurn::BombAlarm GameState_EndOfTurn::countBombsDown()
{
    BombAlarm alarm = BombAlarm::eNil;
    for (GameObject_Tile* bomb : bombsOf(*_managerGrid)) {
        const int turns = bomb->getBombTurnCount();
        // A count already at 0 stays there instead of turning negative; it still reads as exploded
        // below.
        if (turns > 0)
            bomb->setBombTurnCount(turns - 1, /*animate=*/false);
        const int left = bomb->getBombTurnCount();
        using enum BombAlarm;
        const BombAlarm now = left <= 0               ? eExploded
                              : left == kOneTurnLeft  ? eOneTurnLeft
                              : left == kTwoTurnsLeft ? eTwoTurnsLeft
                                                      : eTick;
        // Relies on the enumerators rising with urgency: bombs left with 5 and 1 turns give eTick
        // (1) and eOneTurnLeft (3), and eOneTurnLeft wins.
        alarm = std::max(alarm, now);
    }
    return alarm;
}

void GameState_EndOfTurn::animateBombExposion()
{
    for (GameObject_Tile* bomb : bombsOf(*_managerGrid)) {
        if (bomb->getBombTurnCount() <= 0)
            Animations::animateBombRinging(bomb->getTileLayer());
    }
    _managerQuest->looseBombExploded();
    _explosionTimer = 0.0f;
    _explosionRunning = true;
}

void GameState_EndOfTurn::update(float dt)
{
    if (!_explosionRunning)
        return;
    _explosionTimer += dt;
    if (_explosionTimer >= kExplosionSeconds)
        onAnimateBombExposionEnd();
}

void GameState_EndOfTurn::onAnimateBombExposionEnd()
{
    _explosionRunning = false;
    for (GameObject_Tile* bomb : bombsOf(*_managerGrid)) {
        if (bomb->getBombTurnCount() > 0)
            continue;
        GameTile* layer = bomb->getTileLayer();
        Animations::animateStop(layer);
        // Stopping the animation may leave the tile in mid-swing, so rotation and position are put
        // back by hand.
        layer->setRotation(0.0f);
        layer->setPosition(bomb->getCentre());
    }
    Manager_Sound::getInstance()->soundStop(std::exchange(_bombSound, 0u));
    setStateNext(E_GAME_STATE_TYPE::eEndGame);
    stateEnd();
}

} // namespace game
