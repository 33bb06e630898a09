// How the game's main object follows the player's signing in and out, and starts afresh.

#include "app/GameMain.h"
#include "core/constants/ProfileKeys.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationKinds.h"
#include "data/profile/Data_UserState.h"
#include "engine/io/FileUtils.h"
#include "level/Manager_Level.h"
#include "online/NetworkHandler.h"
#include "online/services/FacebookKit.h"
#include "rules/LogicManager.h"
#include "rules/Renew.h"
#include "rules/RuleAccess.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/mood/Manager_PetCare.h"
#include "rules/offers/Logic_RetentionOffers.h"
#include "rules/time/Manager_Life.h"
#include "rules/time/Manager_Timer.h"

namespace game {
namespace {

void removeBackendStateFile()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = PlatformUtils::getDocumnetFolder() + C_SER_FILE_NAME_NETWORK;
    // Also when there is no file, so that a save of it that is still kept is forgotten.
    files->removeFile(path);
}

} // namespace

void GameMain::onLoggedIn(Notification* event)
{
    setLoginType(Notification_onLoggedIn::read(event));
    // Only Facebook leads on to the backend; for another type, storing it is all that happens.
    if (loginType == E_LOGIN_TYPE::eFacebook)
        NetworkHandler::getInstance()->loginWithFacebook();
}

void GameMain::onLoggedOut(Notification*)
{
    // Comes before the change of scene, so that the map is built from the signed-out profile and
    // the new managers.
    resetForFacebookLogout();
    replaceScene(E_GAME_SCENE::eMap);
}

void GameMain::cancelFacebook()
{
    // The type is stored before the logout begins, so whatever reacts to the logout already finds
    // eNil. The profile is not reset here.
    setLoginType(E_LOGIN_TYPE::eNil);
    FacebookKit::getInstance()->logoutSocialUser();
}

// Signing out neither refills nor takes lives.
void GameMain::resetForFacebookLogout()
{
    NetworkHandler::getInstance()->reset();
    PlatformUtils::unscheduleLocalNotifications();
    setLoginType(E_LOGIN_TYPE::eNil);

    // Read before the reset and set again after addInitialCurrencies(), so that neither decides
    // the number: a player who signs out with 3 lives still has 3.
    const int lives = userData().getLives();
    Data_UserState::getInstance()->resetFacebookLogout();
    removeBackendStateFile();
    LogicManager::getInstance()->resetFacebookLogout();
    renewMapAndLevelManagers();
    renew(managerPetCare);
    // Waits for the new managers, so that the offers do not start out with the old ones.
    LogicManager::getInstance()->retentionOffers->init();

    userData().addInitialCurrencies();
    userData().setLives(lives);
    // Stands last, so that the file holds the restored lives too.
    userData().serializeToDisk();
}

// Goes further than signing out: the lives are not carried over, and the life and timer managers
// are renewed as well.
void GameMain::resetEverything()
{
    PlatformUtils::unscheduleLocalNotifications();
    setLoginType(E_LOGIN_TYPE::eNil);

    Data_UserState::getInstance()->reset();
    removeBackendStateFile();
    LogicManager::getInstance()->reset();
    // The arrow makes this the manager's own reset(), unlike managerLevel.reset() further down,
    // which frees the object.
    managerPetCare->reset();
    renewMapAndLevelManagers();
    renew(managerLife, managerPetCare, managerTimer);
    LogicManager::getInstance()->retentionOffers->init();

    NetworkHandler::getInstance()->reset();

    userData().addInitialCurrencies();
}

// Stores the whole user configuration, so a change of login survives the end of the game.
void GameMain::setLoginType(E_LOGIN_TYPE type)
{
    loginType = type;
    saveUserConfig();
}

void GameMain::renewMapAndLevelManagers()
{
    renew(managerMapMovements);
    // Frees the old manager first; the assignment alone would construct the new one while the old
    // one still exists. Pointers to the old map and level managers are invalid from here on.
    managerLevel.reset();
    managerLevel = std::make_unique<Manager_Level>();
}

} // namespace game
