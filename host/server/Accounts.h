#pragma once

#include "engine/base/Value.h"

#include <map>
#include <string>

namespace server {

/// All that the backend knows of one player.
struct Account {
    /// The id in the social network.
    std::string userId;
    engine::ValueMap balances = {{"GD", 0}, {"DM", 0}, {"TK", 0}, {"BH", 0}, {"BP", 0}};
    engine::ValueMap profile;
    int revision = 0;
    engine::ValueVector inbox;
    int inboxVersion = 0;
    engine::ValueVector redeemedCodes;

    std::string getPlayerId() const { return "P" + userId; }
};

/// By user id. Everyone here is a friend of everyone else.
using Accounts = std::map<std::string, Account>;

/// Takes a user id or a player id; null when there is no such account.
Account* findAccount(Accounts& accounts, const std::string& id);
/// The players 1001, 1002 and so on, who have passed the first few levels, each a different number of them.
Accounts makePretendFriends(int count);

// The accounts file. Both throw when they fail.
Accounts loadAccounts(const std::string& path);
void saveAccounts(const std::string& path, const Accounts& accounts);

} // namespace server
