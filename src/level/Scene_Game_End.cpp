// The level screen at the level's end: the outcome and its dialogs, the result in the profile, and the pause
// dialog's restart and exit with what they cost.

#include "level/Scene_Game.h"

#include "core/translators/EnumTranslators.h"
#include "engine/base/Log.h"

namespace game {

using namespace engine;

void Scene_Game::onGameFinished(E_QUEST_STATE outcome)
{
    _reportedOutcome = outcome;
    if (outcome == E_QUEST_STATE::eOutOfMoves) {
        // PENDING: the out-of-moves offer (dialog 3), whose answer comes back through onGameTurnsChanged.
        log("The level is out of moves");
        return;
    }
    _finished = true;
    _finishOutcome = outcome;
    unscheduleAllCallbacks();
    unscheduleUpdate();
    _currentState = nullptr;
    // PENDING: the life it costs, the result in the profile, and the won, lost and reward screens that lead back to the
    // map.
    log("The level has ended: %s", EnumTranslators::E_QUEST_STATE_TrackingName(outcome).c_str());
}

void Scene_Game::saveAndUploadScore(Manager_Quest*)
{
    // PENDING: the won level's stars and score in the profile, the next level and the tokens.
}

void Scene_Game::onGameTurnsChanged(E_TURN_END_GAME) {}

void Scene_Game::onWinLoseScreenClosed(E_WIN_LOOSE_TYPE) {}

void Scene_Game::onRewardScreenClosed() {}

void Scene_Game::onDialogClose()
{
    Scene_Basic::onDialogClose();
}

void Scene_Game::onLevelFinished() {}

void Scene_Game::onButtonPressedRestartGame() {}

void Scene_Game::onButtonPressedExitGame() {}

void Scene_Game::onButtonPressedMessageBoxOk(MenuNode*, unsigned) {}

void Scene_Game::onButtonPressedMessageBoxCancel(MenuNode*, unsigned) {}

} // namespace game
