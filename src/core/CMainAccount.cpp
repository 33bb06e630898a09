// How CMain follows the player's signing in and out, and starts afresh.

#include "core/CMain.h"
#include "core/constants/ProfileKeys.h"
#include "core/device/PlatformUtils.h"
#include "engine/io/FileUtils.h"
#include "level/Manager_Level.h"

namespace game {
namespace {

void removeBackendStateFile()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = PlatformUtils::getDocumnetFolder() + C_SER_FILE_NAME_NETWORK;
    if (files->isFileExist(path))
        files->removeFile(path);
}

} // namespace

void CMain::onLoggedIn(Notification* event)
{
    setLoginType(event->as<E_LOGIN_TYPE>());
    if (loginType == E_LOGIN_TYPE::eFacebook) {
        // PENDING: NetworkHandler::getInstance()->loginWithFacebook().
    }
}

void CMain::onLoggedOut(Notification*)
{
    resetForFacebookLogout();
    replaceScene(E_GAME_SCENE::eMap);
}

void CMain::cancelFacebook()
{
    setLoginType(E_LOGIN_TYPE::eNil);
    // PENDING: FacebookKit::getInstance()->logoutSocialUser().
}

// Signing out neither refills nor takes lives.
void CMain::resetForFacebookLogout()
{
    // PENDING: NetworkHandler::getInstance()->reset().
    PlatformUtils::unscheduleLocalNotifications();
    setLoginType(E_LOGIN_TYPE::eNil);

    // PENDING: remember getLives() of Data_UserState's data part.
    // PENDING: Data_UserState::getInstance()->resetFacebookLogout().
    removeBackendStateFile();
    // PENDING: LogicManager::getInstance()->resetFacebookLogout().
    renewMapAndLevelManagers();
    // PENDING: destroy managerPetCare, then make and init() a new one.
    // PENDING: init() on LogicManager's Logic_RetentionOffers.

    // PENDING: addInitialCurrencies() on Data_UserState's data part.
    // PENDING: put the remembered lives back with no event and no merge, and call the data part's serializeToDisk().
}

void CMain::resetEverything()
{
    PlatformUtils::unscheduleLocalNotifications();
    setLoginType(E_LOGIN_TYPE::eNil);

    // PENDING: Data_UserState::getInstance()->reset().
    removeBackendStateFile();
    // PENDING: LogicManager::getInstance()->reset().
    // PENDING: managerPetCare->reset().
    renewMapAndLevelManagers();
    // PENDING: destroy managerLife, managerPetCare and managerTimer, then make and init() new ones in that order.
    // PENDING: init() on LogicManager's Logic_RetentionOffers.

    // PENDING: NetworkHandler::getInstance()->reset().

    // PENDING: addInitialCurrencies() on Data_UserState's data part.
}

void CMain::setLoginType(E_LOGIN_TYPE type)
{
    loginType = type;
    saveUserConfig();
}

void CMain::renewMapAndLevelManagers()
{
    // PENDING: destroy managerMapMovements, then make and init() a new one.

    managerLevel = std::make_unique<Manager_Level>();
}

} // namespace game
