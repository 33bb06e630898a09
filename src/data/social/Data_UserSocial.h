#pragma once

#include "data/social/S_SOCIAL_USER.h"

#include <string>

namespace game {

/// The player or one of the player's friends on the social network, with a picture that is kept as a file.
class Data_UserSocial {
public:
    /// Fetches the picture when the record names one.
    void init(const S_SOCIAL_USER& user, bool isPlayer);

    const S_SOCIAL_USER& getUser() const { return _user; }
    bool isPlayer() const { return _isPlayer; }
    void setName(const std::string& name) { _user.userName = name; }
    void updateWithServerValues(int, int, int) {}

    // The picture.
    /// The known address is fetched again; a new one only while there is no picture file.
    void updateWithURL(const std::string& url);
    void ensureProfilePicture(bool force) const;
    /// Empty for an id that could lead out of the pictures' folder.
    std::string getPictureFilePath() const;

private:
    S_SOCIAL_USER _user;
    bool _isPlayer = false;
};

} // namespace game
