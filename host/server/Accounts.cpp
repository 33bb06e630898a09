/*
 * Keeps the players' accounts in a map by user id, and moves the whole map to and from one JSON
 * file. loadAccounts and saveAccounts mirror each other key by key, so a new field of Account has
 * to be added to both or it is lost at the next load. makePretendFriends fills such a map with
 * players whose results follow from their index alone.
 */
#include "server/Accounts.h"

#include "backend/PlayFabBaseModel.h"
#include "engine/io/FileUtils.h"

#include <stdexcept>

namespace server {

using namespace engine;
using backend::PlayFabBaseModel;

namespace {

constexpr int kFirstFriendId = 1001;

ValueVector makeLevelResults(int friendIndex)
{
    constexpr int kOneStar = 3;
    // Indexes 0 to 3 pass 2, 5, 8 and 11 levels, and index 4 starts again at 2.
    const int levelsPassed = 2 + 3 * (friendIndex % 4);
    ValueVector results;
    for (int level = 0; level < levelsPassed; ++level) {
        // Index 1 on level 2 scores 2000 + 900 + 730 * 3 = 5090. The last term shifts with both
        // numbers, so the order of the friends changes from level to level.
        const int score = 2000 + 450 * level + 730 * ((friendIndex + level) % 5);
        results.emplace_back(ValueMap{{"Level", level}, {"Score", score}, {"State", kOneStar}});
    }
    return results;
}

} // namespace

// "1001" and "P1001" find the same account. The pointer leads into the map and holds until that
// entry is erased.
Account* findAccount(Accounts& accounts, const std::string& id)
{
    for (auto& [userId, account] : accounts) {
        if (id == userId || id == account.getPlayerId())
            return &account;
    }
    return nullptr;
}

Accounts makePretendFriends(int count)
{
    Accounts accounts;
    for (int index = 0; index < count; ++index) {
        const std::string userId = std::to_string(kFirstFriendId + index);
        // Members left out here keep the defaults of Account, such as the zero balances.
        accounts[userId] = {.userId = userId, .profile = {{"LevelsMap", makeLevelResults(index)}}};
    }
    return accounts;
}

Accounts loadAccounts(const std::string& path)
{
    const Value stored = PlayFabBaseModel::fromJSONString(FileUtils::getInstance()->getStringFromFile(path));
    if (stored.getType() != Value::Type::eMap)
        throw std::runtime_error(path + " is damaged; mend or remove it");

    Accounts accounts;
    for (const auto& [userId, entry] : stored.asValueMap()) {
        const ValueMap& fields = entry.asValueMap();
        // The stored balances replace the defaults of Account as a whole; the two are not merged.
        accounts[userId] = {
            .userId = userId,
            .balances = valueAt(fields, "Balances").asValueMap(),
            .profile = valueAt(fields, "Profile").asValueMap(),
            .revision = valueAt(fields, "Revision").asInt(),
            .inbox = valueAt(fields, "Inbox").asValueVector(),
            .inboxVersion = valueAt(fields, "InboxVersion").asInt(),
            .redeemedCodes = valueAt(fields, "RedeemedCodes").asValueVector(),
        };
    }
    return accounts;
}

void saveAccounts(const std::string& path, const Accounts& accounts)
{
    ValueMap stored;
    for (const auto& [userId, account] : accounts) {
        stored[userId] = ValueMap{
            {"Balances", account.balances},         {"Profile", account.profile},
            {"Revision", account.revision},         {"Inbox", account.inbox},
            {"InboxVersion", account.inboxVersion}, {"RedeemedCodes", account.redeemedCodes},
        };
    }
    if (!FileUtils::getInstance()->writeFile(path, PlayFabBaseModel::toJSONString(std::move(stored))))
        throw std::runtime_error("Cannot write " + path);
}

} // namespace server
