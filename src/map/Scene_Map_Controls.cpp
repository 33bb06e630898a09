#include "map/Scene_Map.h"

#include "gui/popups/MenuNode.h"

namespace game {

using namespace engine;

void Scene_Map::onButtonPressedMapButton(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedSettings(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedMailbox(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedVideo(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedSurvey(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedMap(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedMagicBox(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedRerirav(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedNightlyChallenge(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedGoldMineEvent(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedLeaderboard(engine::Ref*)
{
    // PENDING: being written.
}

void Scene_Map::onSpecialButtonPressed()
{
    // PENDING: being written.
}

void Scene_Map::onButtonPressedMessageBoxOk(MenuNode* box, unsigned)
{
    // PENDING: being written.
    box->closeDialog();
}

void Scene_Map::onButtonPressedMessageBoxCancel(MenuNode* box, unsigned)
{
    // PENDING: being written.
    box->closeDialog();
}

void Scene_Map::onButtonPressedReriravJewel()
{
    // PENDING: being written.
}

void Scene_Map::showRedeemCodeDialog()
{
    // PENDING: being written.
}

void Scene_Map::onLoggedIn(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onLoggedOut(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onUpdateTutorial(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onLoginError(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onLoginCancel(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onNotificationCollertorUpdate(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onCRMChanged(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onLoggedInByFacebook(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onADsChangeAvailability(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onADsDid_StartSucceeded(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onADsDid_EndFailed(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onADsDid_Close(Notification*)
{
    // PENDING: being written.
}

void Scene_Map::onADsDid_EndSucceeded(Notification*)
{
    // PENDING: being written.
}

} // namespace game
