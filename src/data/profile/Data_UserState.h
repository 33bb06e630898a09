#pragma once

#include "core/enums/DataEnums.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/profile/Data_UserStateInbox.h"
#include "data/profile/Data_UserStateTutorial.h"
#include "engine/base/Singleton.h"

#include <array>
#include <memory>
#include <string>

namespace game {

/// The player profile: everything that the game remembers between runs, in four parts with a file each.
class Data_UserState : public engine::Singleton<Data_UserState> {
public:
    // The parts are null before the first load. A load or a reset replaces them, so keep no pointer.
    Data_UserStateData* getUserData() const { return _data.get(); }
    Data_UserStateTutorial* getUserTutorial() const { return _tutorial.get(); }
    Data_UserStateFriends* getUserFriends() const { return _friends.get(); }
    Data_UserStateInbox* getUserInbox() const { return _inbox.get(); }
    /// The player, else the first friend with this id, else null.
    Data_UserSocial* getUserByID(const std::string& id) const;

    // Loading and saving.
    void deserializeFromFile();
    void serializeToDisk(E_USER_DATA_TYPE part, bool upload);
    void ensureBackwardCompatibility();
    /// Null changes nothing.
    void updateFromNetworkDiff(NetworkDiff* answer);

    // Starting over.
    void reset();
    void resetFacebookLogout();
    /// Keeps the friends, and takes the signed-in social user as the player.
    void resetFacebookLogin();
    /// The friends and the inbox.
    void resetUserFriends();
    /// Drops the parts, as before the first load.
    void end();

private:
    std::array<IUserState*, 4> parts() const;
    void claimWhatWasPaid();

    std::unique_ptr<Data_UserStateData> _data;
    std::unique_ptr<Data_UserStateTutorial> _tutorial;
    std::unique_ptr<Data_UserStateFriends> _friends;
    std::unique_ptr<Data_UserStateInbox> _inbox;
};

} // namespace game
