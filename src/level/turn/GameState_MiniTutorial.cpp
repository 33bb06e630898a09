/*
 * Holds the turn on one tutorial step until a tap, the timer, the tutorial manager or a skip ends
 * it. stateStart reacts to the running step, and update and onTouchBegan then share closeMessage
 * as their way out. Every exit names the next state before it calls stateEnd. The running step is
 * asked of the manager again at each decision, since it can change while the state runs.
 */
#include "level/turn/GameState_MiniTutorial.h"

#include "data/config/TutorialConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "level/board/Manager_Grid.h"
#include "level/turn/IGameStateDelegate.h"
#include "level/tutorials/Manager_MiniTutorials.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"

namespace game {

namespace {

using Step = E_MINI_TUTORIAL_TYPE;

Logic_Tutorials& tutorials()
{
    return *LogicManager::getInstance()->tutorials;
}

/// The booster tutorial's steps, which the tutorial moves on by itself.
bool ignoresTaps(Step step)
{
    return step == Step::eJewelShowPower || step == Step::eJewelPickTile || step == Step::eJewelFinished;
}

} // namespace

GameState_MiniTutorial::GameState_MiniTutorial(IGameStateDelegate* delegate)
    : GameState(E_GAME_STATE_TYPE::eMiniTutorial, delegate)
{
}

void GameState_MiniTutorial::stateStart()
{
    GameState::stateStart();
    const Step step = _managerMiniTutorials->getRunningType();
    if (step == Step::eJewelFinished) {
        showBoosterPower();
    } else if (step == Step::eJewelShowPower) {
        const E_BONUS_TYPE bonus = tutorials().getActiveTutorialRelatedBonus();
        Data_UserStateData* profile = Data_UserState::getInstance()->getUserData();
        // The step asks the player to use this booster, so an empty stock is raised to one: 0
        // becomes 1, while 3 stays 3.
        if (bonus != E_BONUS_TYPE::eNil && profile->getBonus(bonus) == 0)
            profile->addBonus(bonus, 1);
        showBoosterPower();
    } else if (step == Step::eJewelPickTile) {
        const S_CFG_TUTORIAL_JEWEL_ACTIVE* booster = tutorials().getCurrentTutorial();
        if (_delegate && booster)
            _delegate->onTutorialJewelActiveHighlightTile(
                _managerGrid->getTile(booster->inGameTile.x, booster->inGameTile.y));
        // Picking the tile is the booster state's work, so this state ends inside its own start
        // and the timer below is not set up.
        setStateNext(E_GAME_STATE_TYPE::eReriravJewel);
        stateEnd();
        return;
    }
    _autoClose = _managerMiniTutorials->getCloseByTimer();
    _timer = 0.0f;
}

void GameState_MiniTutorial::showBoosterPower()
{
    if (_delegate)
        _delegate->onTutorialJewelActiveShowPower(tutorials().getActiveTutorialRelatedBonus());
}

void GameState_MiniTutorial::update(float dt)
{
    if (_managerMiniTutorials->getShouldEndCurrentState()) {
        setStateNext(E_GAME_STATE_TYPE::eIdle);
        stateEnd();
        return;
    }
    if (!_autoClose)
        return;
    _timer += dt;
    // The time keeps adding up while a booster step runs. If such a step gives way to another
    // after 6 seconds, the message closes on the next update.
    if (_timer >= kAutoCloseSeconds && !ignoresTaps(_managerMiniTutorials->getRunningType())) {
        // Cleared first, so that a later update cannot close the message a second time.
        _autoClose = false;
        closeMessage();
    }
}

bool GameState_MiniTutorial::onTouchBegan(engine::Touch*, engine::Event*)
{
    if (!ignoresTaps(_managerMiniTutorials->getRunningType()))
        closeMessage();
    return false;
}

void GameState_MiniTutorial::closeMessage()
{
    if (_delegate && _managerMiniTutorials->getRunningType() != Step::ePowerTileFirstMove)
        _delegate->onTutorialHideMessage();
    tutorialEnd();
}

void GameState_MiniTutorial::tutorialNextStep()
{
    tutorialEnd();
}

void GameState_MiniTutorial::skipTutorial()
{
    setStateNext(E_GAME_STATE_TYPE::eGridCheck);
    stateEnd();
}

void GameState_MiniTutorial::tutorialEnd()
{
    setStateNext(_managerMiniTutorials->getStateAfterMessage());
    stateEnd();
}

} // namespace game
