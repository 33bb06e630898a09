/*
 * Passes sign-in requests to the Java layer and turns its reports into profile changes and events.
 * login() and logout() only start something; the outcome comes back through the on... methods.
 * Those that change the user or the friends save the profile before they post the event, so that
 * listeners find the new state. A failed silent login schedules the next one, which keeps the
 * attempts going.
 */
#include "online/services/FacebookKit.h"

#include "core/constants/JavaClasses.h"
#include "core/device/GlobalSettings.h"
#include "core/events/NotificationHelper.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/social/Data_UserSocial.h"
#include "engine/jni/Jni.h"
#include "online/NetworkHandler.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSilentRetrySeconds = 5.0f;

bool isOn()
{
    return GlobalSettings::getInstance()->facebookFeature;
}

} // namespace

void FacebookKit::login(bool interactive)
{
    if (!isOn())
        return;
    // Stored before the call, as onLoginError() goes by it to choose between telling the player
    // and trying again quietly.
    _interactive = interactive;
    jni::callStatic(kJavaClassFacebookKit, "login", "(Z)V", interactive);
}

void FacebookKit::logout()
{
    if (!isOn())
        return;
    // The answer is heard only by a kit that exists.
    getInstance();
    jni::callStatic(kJavaClassFacebookKit, "logout", "()V");
}

void FacebookKit::logoutSocialUser()
{
    if (!isOn())
        return;
    // Emptied before serializeSocialUser(), which copies this user into the profile and so writes
    // an empty one over the old.
    _user = {};
    Data_UserState::getInstance()->resetUserFriends();
    serializeSocialUser();
}

void FacebookKit::serializeSocialUser() const
{
    if (!isOn())
        return;
    auto player = std::make_unique<Data_UserSocial>();
    player->init(_user, /*isPlayer=*/true);

    Data_UserState* profile = Data_UserState::getInstance();
    profile->getUserData()->setUser(std::move(player));
    // Saved on the device without asking for an upload.
    profile->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/false);
}

FacebookKit* FacebookKit::getListeningInstance()
{
    // Tests `_exists` first, so that a report from Java does not itself create the kit.
    return _exists && isOn() ? getInstance() : nullptr;
}

void FacebookKit::onLoggedIn(const S_SOCIAL_USER& user)
{
    _user = user;
    serializeSocialUser();
    NotificationHelper::getInstance()->onLoggedIn(E_LOGIN_TYPE::eFacebook);
}

void FacebookKit::onLoginError(const std::string& message, int code)
{
    // The exchange runs only for a silent login, and gives true just once. The first silent
    // failure therefore signs the user out and posts the error, and the second only schedules
    // another try. An interactive failure is always posted and leaves the flag as it was.
    if (_interactive || std::exchange(_silentFailureIsNews, false)) {
        logoutSocialUser();
        NotificationHelper::getInstance()->onLoginError(E_LOGIN_TYPE::eFacebook, message, code);
    }
    // An interactive login is not repeated by itself; the player has seen it fail and can ask
    // again.
    if (!_interactive)
        NetworkHandler::getInstance()->loginToFacebookWithDelay(kSilentRetrySeconds, /*interactive=*/false);
}

void FacebookKit::onLoginCancel() const
{
    NotificationHelper::getInstance()->onLoginCancel(E_LOGIN_TYPE::eFacebook);
}

void FacebookKit::onLoginRemoved() const
{
    NotificationHelper::getInstance()->onLoginRemoved(E_LOGIN_TYPE::eFacebook);
}

void FacebookKit::onSocialInviteDialogClosed() const
{
    NotificationHelper::getInstance()->onSocialInviteDialogClosed();
}

void FacebookKit::onLoggedOut()
{
    logoutSocialUser();
    NotificationHelper::getInstance()->onLoggedOut(E_LOGIN_TYPE::eFacebook);
}

void FacebookKit::onUpdateFriendList(const std::vector<S_SOCIAL_USER>& friends) const
{
    Data_UserState* profile = Data_UserState::getInstance();
    // Updates known friends and adds new ones. A friend absent from this list is not removed here.
    for (const S_SOCIAL_USER& user : friends)
        profile->getUserFriends()->updateOrAddFriendSocial(user.userName, user.id, user.pictureUrl);
    profile->serializeToDisk(E_USER_DATA_TYPE::eFriends, /*upload=*/false);
    NotificationHelper::getInstance()->onUpdateFriendList();
}

} // namespace game
