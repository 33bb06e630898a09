#pragma once

#include "core/utils/GlobalMethods.h"

#include <string>

namespace game {

/// A user of the social network, as the Java layer describes one.
struct S_SOCIAL_USER {
    std::string id;
    std::string userName;
    std::string email;
    std::string pictureUrl;
    std::string gender;
    std::string location;
    std::string age;
    std::string accessToken;
    bool verified = false;

    /// The first name, short enough for a small widget; 0 sets no limit.
    std::string getStrippedName(int maxChars) const { return GlobalMethods::stripName(userName, maxChars); }
};

} // namespace game
