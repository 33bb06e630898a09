#pragma once

#include "server/Accounts.h"
#include "server/Call.h"

#include <mutex>

namespace server {

/// Stands in for the backend service. It signs in whoever an access token "sandbox:<user id>" names.
class LocalBackend {
public:
    static constexpr int kUsualFriendCount = 4;

    /// Keeps the accounts in that file, and starts with pretend friends when there is none yet.
    explicit LocalBackend(const std::string& accountsFile, int friendCount = kUsualFriendCount);

    // Any thread may call these.
    Reply answer(const Call& call);
    Account getAccount(const std::string& userId) const;
    bool hasAccount(const std::string& userId) const;

private:
    engine::ValueMap login(const engine::ValueMap& request);
    engine::ValueMap serve(const std::string& name, const engine::ValueMap& request, Account& player);
    Account& authenticate(const std::string& ticket);

    mutable std::mutex _mutex;
    std::string _accountsFile;
    Accounts _accounts;
    std::map<std::string, std::string> _userIdsByTicket;
};

} // namespace server
