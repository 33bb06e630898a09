/*
 * Shows the goals dialog, lets the heroine walk in, and leaves for the intro on a touch or when
 * the time is up. The timer starts with the state, but the touch listener is added later, when
 * onAfterShow reports the right dialog. Both routes meet in spawnDuvAndStartGame, where _waiting
 * lets the first one through and stops the other. Ending the state or destroying it takes the
 * listener away again.
 */
#include "level/turn/GameState_QuestRecap.h"

#include "core/enums/SceneEnums.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"
#include "level/battle/Manager_Encounter.h"
#include "level/turn/IGameStateDelegate.h"

namespace game {

using namespace engine;

namespace {

/// The goals stay up this long unless the player touches the screen.
constexpr float kRecapSeconds = 3.5f;
/// Before the screen's own touches, which the listener lets through.
constexpr int kTouchPriority = 1;

} // namespace

GameState_QuestRecap::GameState_QuestRecap(IGameStateDelegate* delegate)
    : GameState(E_GAME_STATE_TYPE::eQuestRecap, delegate)
{
    setStateNext(E_GAME_STATE_TYPE::eIntro);
}

GameState_QuestRecap::~GameState_QuestRecap()
{
    touchListenerRemove();
}

void GameState_QuestRecap::stateStart()
{
    // Set before the dialog is requested, because onAfterShow adds no listener unless the state is
    // waiting.
    _waiting = true;
    _timer = 0.0f;
    GameState::stateStart();
    if (_delegate)
        _delegate->onGSAction_QuestRecapDialog(true);
    _managerEncounter->spawnPlayer_WalkOnScreen();
}

void GameState_QuestRecap::onAfterShow(Node* dialog)
{
    const auto* popup = dynamic_cast<const Dialog_BasicPopupDuv*>(dialog);
    // Other dialogs are ignored, and so is a goals dialog that finishes opening after the state
    // has moved on.
    if (_waiting && popup && popup->getDialogType() == E_DIALOG_TYPE::eQuestRecapitulation)
        touchListenerAdd();
}

void GameState_QuestRecap::update(float dt)
{
    if (!_waiting)
        return;
    _timer += dt;
    if (_timer >= kRecapSeconds)
        spawnDuvAndStartGame();
}

void GameState_QuestRecap::spawnDuvAndStartGame()
{
    if (!_waiting)
        return;
    // Cleared before anything else, so a touch and the timer cannot both start the game.
    _waiting = false;
    _managerEncounter->spawnPlayer_SpawnDuv();
    setStateNext(E_GAME_STATE_TYPE::eIntro);
    stateEnd();
}

void GameState_QuestRecap::stateEnd()
{
    touchListenerRemove();
    if (_delegate)
        _delegate->onGSAction_QuestRecapDialog(false);
    GameState::stateEnd();
}

void GameState_QuestRecap::touchListenerAdd()
{
    // A second report of the dialog must not register a second listener.
    if (_touchListener)
        return;
    _dispatcher = Director::getInstance()->getEventDispatcher();
    _touchListener = TouchListener::create();
    _touchListener->setSwallowTouches(false);
    _touchListener->onTouchBegan = [this](Touch*, Event*) {
        spawnDuvAndStartGame();
        // The touch is not claimed, so the listener hears nothing more of this finger.
        return false;
    };
    _dispatcher->addListenerWithFixedPriority(_touchListener, kTouchPriority);
}

void GameState_QuestRecap::touchListenerRemove()
{
    if (!_touchListener)
        return;
    _dispatcher->removeListener(_touchListener);
    _touchListener = nullptr;
    _dispatcher = nullptr;
}

} // namespace game
