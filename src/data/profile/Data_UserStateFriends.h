#pragma once

#include "data/profile/IUserState.h"
#include "data/profile/ProfileRecords.h"
#include "data/social/Data_UserSocial.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game {

class Data_LevelDetail;

/// The part of the profile that holds the player's friends and their results as the backend last reported them.
class Data_UserStateFriends final : public IUserState {
public:
    using UserResult = std::pair<Data_UserSocial*, S_LEVEL_PROGRESS>;

    void serializeToDisk() override;
    void deserializeFromDisk() override;
    void reset() override;
    /// An answer that has any results replaces all of them.
    void updateFromNetworkDiff(NetworkDiff* answer) override;
    std::string getPath() const override;

    const std::vector<std::unique_ptr<Data_UserSocial>>& getFriends() const { return _friends; }
    /// An empty name keeps the known one. The caller saves.
    void updateOrAddFriendSocial(const std::string& name, const std::string& id, const std::string& pictureUrl);

    const FriendsProgress& getFriendsProgress() const { return _progress; }
    /// Who has passed a level, the player included, best score first.
    std::vector<UserResult> getFriendProgressList(E_LEVEL_WORLD_TYPE world, Data_LevelDetail* level);
    /// Who stands at which level of the map: each friend at their highest, and the best of those who share one.
    std::map<int, UserResult> getFriendProgressMap(E_LEVEL_WORLD_TYPE world) const;

private:
    Data_UserSocial* addFriend(const S_SOCIAL_USER& record);

    std::vector<std::unique_ptr<Data_UserSocial>> _friends;
    FriendsProgress _progress;
};

} // namespace game
