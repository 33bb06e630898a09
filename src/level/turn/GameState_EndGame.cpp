/*
 * Takes a level whose play has stopped to its result, by way of a banner, an end animation or an
 * offer of more moves. A win can pass through here more than once, because the bonus phase and
 * leftover power tiles send the turn back to the respawn state; the quest's stage tells the starts
 * apart. The phase, polled in the update, holds things back while quest animations run. The result
 * goes to the delegate when the battle reports its animation done, or at once when the moves have
 * run out.
 */
#include "level/turn/GameState_EndGame.h"

#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_LevelDetail.h"
#include "level/Manager_Level.h"
#include "level/battle/Manager_Encounter.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"
#include "level/turn/IGameStateDelegate.h"
#include "level/tutorials/Manager_MiniTutorials.h"

#include <algorithm>

namespace game {

namespace {

/// How long the banner of a won level stays before the level goes on.
constexpr float kBannerSeconds = 2.0f;

} // namespace

GameState_EndGame::GameState_EndGame(IGameStateDelegate* delegate) : GameState(E_GAME_STATE_TYPE::eEndGame, delegate) {}

GameState_EndGame::~GameState_EndGame()
{
    stopListening(this, nullptr);
}

void GameState_EndGame::stateStart()
{
    _running = true;
    _managerEncounter->setDelegate(this);
    GameState::stateStart();

    // The first start after the goals moves the stage to the bonus phase, a later one to the final
    // stage. Running out of moves leaves the stage alone, since the player may still get moves and
    // play on.
    if (_managerQuest->questGetCurrentState() != E_QUEST_STATE::eOutOfMoves) {
        const bool first = _managerQuest->getQuestStateStage() == E_QUEST_STATE_STAGE::eGoalsRunning;
        _managerQuest->setQuestStateStage(first ? E_QUEST_STATE_STAGE::eBonusPhase : E_QUEST_STATE_STAGE::eFinal);
    }
    // The update calls stateDialog() once the animations are over.
    if (_phase == Phase::eNil && _managerQuest->getQuestAnimationActive()) {
        _phase = Phase::eWaitingAtStart;
        return;
    }
    stateDialog();
}

// A second call does nothing. The battle's delegate is cleared only while it is still this state,
// so a listener that has taken over is kept.
void GameState_EndGame::stateEnd()
{
    if (!_running)
        return;
    _running = false;
    if (_managerEncounter->getDelegate() == this)
        _managerEncounter->setDelegate(nullptr);
    GameState::stateEnd();
}

// Chooses between the ending and the banner. A win at its first start is in the bonus stage and
// gets the banner; at a later start the stage is final and it goes straight to the ending, as do a
// loss and running out of moves.
void GameState_EndGame::stateDialog()
{
    const E_QUEST_STATE state = _managerQuest->questGetCurrentState();
    const bool finalWin =
        state == E_QUEST_STATE::eWon && _managerQuest->getQuestStateStage() == E_QUEST_STATE_STAGE::eFinal;
    if (state == E_QUEST_STATE::eOutOfMoves || state == E_QUEST_STATE::eLost || finalWin) {
        stateAnimation();
        return;
    }
    // Showing it again would set its timer back to zero.
    if (_phase == Phase::eBannerShown)
        return;
    if (_managerQuest->getQuestAnimationActive())
        _phase = Phase::eWaitingForBanner;
    else
        showBanner();
}

void GameState_EndGame::showBanner()
{
    _phase = Phase::eBannerShown;
    _bannerTimer = 0.0f;
    if (_delegate)
        _delegate->onGSAction_DreamIsSavedDialog(true);
}

void GameState_EndGame::update(float dt)
{
    if (!_running)
        return;
    switch (_phase) {
    case Phase::eWaitingForBanner:
        if (!_managerQuest->getQuestAnimationActive())
            showBanner();
        return;
    case Phase::eBannerShown:
        // With steps of 0.5 seconds, the fourth one reaches the 2 seconds and closes the banner.
        _bannerTimer += dt;
        if (_bannerTimer >= kBannerSeconds) {
            _phase = Phase::eNil;
            stateDialogEnd();
        }
        return;
    case Phase::eWaitingAtStart:
        if (!_managerQuest->getQuestAnimationActive()) {
            // Cleared before the call, because stateDialog() may set a new phase that must not be
            // overwritten.
            _phase = Phase::eNil;
            stateDialog();
        }
        return;
    case Phase::eNil: return;
    }
}

// Closes the banner, then clears away a monster that is still alive. The quest is told of it
// first, while the battle can still name its type. A win with a bonus phase then goes on to the
// respawn state instead of the ending.
void GameState_EndGame::stateDialogEnd()
{
    if (_delegate)
        _delegate->onGSAction_DreamIsSavedDialog(false);
    if (_managerEncounter->getEnemyLife() > 0) {
        _managerQuest->destroyLastMonster(static_cast<E_GAME_ENCOUNTER>(_managerEncounter->getCurrentEncounterType()));
        _managerEncounter->removeEnemyAfterWin();
    }
    if (_managerQuest->questGetCurrentState() == E_QUEST_STATE::eWonBonusPhase) {
        setStateNext(E_GAME_STATE_TYPE::eRespawn);
        stateEnd();
        return;
    }
    stateAnimation();
}

// Ends the level for good, or puts that off. A win gives way first to power tiles still on the
// board and then to a tutorial, and the end animation plays when neither is left.
void GameState_EndGame::stateAnimation()
{
    const E_QUEST_STATE state = _managerQuest->questGetCurrentState();
    if (state != E_QUEST_STATE::eWon) {
        _finalState = state;
        if (state == E_QUEST_STATE::eOutOfMoves) {
            // The out-of-moves offer comes first; its answer arrives through turnsChanged().
            if (_delegate)
                _delegate->onGameFinished(state);
            // The state keeps running here without an animation, waiting for the answer.
            return;
        }
        playEndAnimation(/*won=*/false);
        return;
    }

    const auto isPower = [](GameObject_Tile* cell) { return isPowerTile(cell->getTileType()); };
    if (!_managerGrid->getTilesWhere(isPower).empty()) {
        // They go off before the level ends.
        setStateNext(E_GAME_STATE_TYPE::eRespawn);
        stateEnd();
        return;
    }
    _phase = Phase::eNil;
    _bannerTimer = 0.0f;
    if (_managerMiniTutorials && _managerMiniTutorials->onEndStageWonActivated()) {
        setStateNext(E_GAME_STATE_TYPE::eMiniTutorial);
        stateEnd();
        return;
    }
    if (const Data_LevelDetail* detail = _managerLevel->getCurrentLevelDetail()) {
        // A win is worth at least the first star: with that star at 1000, a score of 800 becomes
        // 1000 and one of 1200 stays. The clamp keeps a negative setting from turning into a huge
        // unsigned score.
        const unsigned firstStar = static_cast<unsigned>(std::max(detail->getStar1Score(), 0));
        if (_managerQuest->getScore() < firstStar) {
            _managerQuest->setScore(firstStar);
            _managerQuest->updatePercentage();
        }
    }
    _finalState = E_QUEST_STATE::eWon;
    playEndAnimation(/*won=*/true);
}

// The state does not end here. It waits for the battle to report back through
// onEncounterDidFinishEndGameAnimation(), so the final state must be set before this call.
void GameState_EndGame::playEndAnimation(bool won)
{
    _managerGrid->setEnabledFade(/*dark=*/true, /*animated=*/true);
    _managerEncounter->setEncounterState(E_ENCOUNTER_STATE::eLevelEnded);
    _managerEncounter->showEndGameAnimation(won ? E_END_GAME_ANIMATION::eWon : E_END_GAME_ANIMATION::eLost);
}

// A report that comes after the state has ended is ignored.
void GameState_EndGame::onEncounterDidFinishEndGameAnimation()
{
    if (_running && _delegate)
        _delegate->onGameFinished(_finalState);
}

// Takes the answer to the out-of-moves offer. Added moves send the turn on through the respawn
// state; any other answer plays the lost animation and leaves this state running until that is
// over.
void GameState_EndGame::turnsChanged(E_TURN_END_GAME result)
{
    if (!_running)
        return;
    const S_CFG_EXCHANGE_AND_CURRENCY& moves = Data_GameConfig::getInstance()->getCFGExchangeAndCurrency();
    switch (result) {
    case E_TURN_END_GAME::eMovesForVideo:
        // A negative setting adds no turns, where a plain cast would add billions.
        _managerQuest->addTurns(static_cast<unsigned>(std::max(moves.MovesFromAds, 0)));
        break;
    case E_TURN_END_GAME::eMovesBought:
        _managerQuest->addTurns(static_cast<unsigned>(std::max(moves.MovesFromCurrency, 0)));
        break;
    default:
        // Declined, or anything else: the level is lost.
        _finalState = E_QUEST_STATE::eLost;
        playEndAnimation(/*won=*/false);
        return;
    }
    setStateNext(E_GAME_STATE_TYPE::eRespawn);
    stateEnd();
}

} // namespace game
