#include "level/turn/GameState_MiniTutorial.h"

#include "level/tutorials/Manager_MiniTutorials.h"

namespace game {

GameState_MiniTutorial::GameState_MiniTutorial(IGameStateDelegate* delegate)
    : GameState(E_GAME_STATE_TYPE::eMiniTutorial, delegate)
{
}

void GameState_MiniTutorial::stateStart()
{
    GameState::stateStart();
    _autoClose = _managerMiniTutorials && _managerMiniTutorials->getCloseByTimer();
    _timer = 0.0f;
    // PENDING: the booster tutorial's steps 14, 15 and 17, and the message that the step shows.
}

void GameState_MiniTutorial::update(float dt)
{
    _timer += dt;
    if (_managerMiniTutorials && _managerMiniTutorials->getShouldEndCurrentState()) {
        setStateNext(E_GAME_STATE_TYPE::eIdle);
        stateEnd();
    }
    // PENDING: with auto-close, hide the message and end after 4.5 s.
}

bool GameState_MiniTutorial::onTouchBegan(engine::Touch*, engine::Event*)
{
    // PENDING: a tap hides the message (not for step 104) and ends towards the step's next state.
    tutorialEnd();
    return false;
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
    setStateNext(_managerMiniTutorials ? _managerMiniTutorials->getStateAfterMessage() : E_GAME_STATE_TYPE::eIdle);
    stateEnd();
}

} // namespace game
