#pragma once

#include "data/social/S_SOCIAL_USER.h"
#include "engine/base/Singleton.h"

#include <string>
#include <vector>

namespace game {

/// The game's side of the social sign-in, which the Java layer performs. It keeps the signed-in user and turns the
/// outcomes into events. With the Facebook feature off it does nothing.
class FacebookKit : public engine::Singleton<FacebookKit> {
public:
    // Requests, whose outcome arrives later.
    /// A silent login shows the player nothing, and is tried again for as long as it fails.
    void login(bool interactive);
    /// Whether the last login asked was one that the player sees.
    bool isInteractiveLogin() const { return _interactive; }
    static void logout();
    void checkAccessTokenValid() {}
    void processFbResult(void*) {}

    // The signed-in user, who is empty while there is none.
    const S_SOCIAL_USER& getSocialUser() const { return _user; }
    /// Also forgets the friends and the inbox.
    void logoutSocialUser();
    /// Makes the user the profile's own and saves it.
    void serializeSocialUser() const;

    // What the Java layer reports, on the engine's thread.
    /// Null while the feature is off or nobody has used the kit.
    static FacebookKit* getListeningInstance();
    void onLoggedIn(const S_SOCIAL_USER& user);
    void onLoginError(const std::string& message, int code);
    void onLoginCancel() const;
    void onLoginRemoved() const;
    void onSocialInviteDialogClosed() const;
    void onLoggedOut();
    void onUpdateFriendList(const std::vector<S_SOCIAL_USER>& friends) const;

private:
    friend class engine::Singleton<FacebookKit>;
    FacebookKit() { _exists = true; }

    static inline bool _exists = false;
    S_SOCIAL_USER _user;
    bool _interactive = false;
    bool _silentFailureIsNews = true;
};

} // namespace game
