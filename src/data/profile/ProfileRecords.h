#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/enums/OnlineEnums.h"
#include "core/enums/WorldEnums.h"

#include <algorithm>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

// The small records that the profile and the backend's differences have in common.

namespace game {

/// The player's best result on one level. A level counts as passed when its score is not 0.
struct S_USER_LEVEL_STATE {
    E_MAP_ITEM_STATE state = E_MAP_ITEM_STATE::eLocked;
    int score = 0;

    /// The better state with the better score, wherever each comes from.
    S_USER_LEVEL_STATE bestWith(const S_USER_LEVEL_STATE& other) const
    {
        return {std::max(state, other.state), std::max(score, other.score)};
    }
    bool operator==(const S_USER_LEVEL_STATE&) const = default;
};

/// The level that the player has reached in one world.
struct S_OPENED_LEVEL {
    /// Counted from 0.
    int level = 0;
    /// The chapter of the map that holds the level.
    int world = 0;
    int score = 0;
    E_MAP_ITEM_STATE state = E_MAP_ITEM_STATE::eLocked;
};

/// One friend's result on one level.
struct S_LEVEL_PROGRESS {
    /// Filled in when the result is listed.
    int stars = 0;
    int score = 0;
    /// The friend's social user id.
    std::string playerId{};

    bool operator==(const S_LEVEL_PROGRESS&) const = default;
};

/// The progress of one jewel, as the backend keeps it.
struct S_JEWEL_SYSTEM_DIFF {
    int level = 0;
    int collected = 0;
    std::time_t timeStart = 0;
    std::time_t timeEnd = 0;

    bool operator==(const S_JEWEL_SYSTEM_DIFF&) const = default;
};

/// A signed change of a currency or of a booster count.
struct S_VG_VALUE {
    int amount = 0;

    bool operator==(const S_VG_VALUE&) const = default;
};

/// A message between friends.
struct S_NETWORK_MESSAGE {
    /// Numbers the outgoing messages of this device.
    int localId = 0;
    std::string senderId{};
    std::string recipientId{};
    /// Given by the backend.
    std::string messageId{};
    std::string sentDate{};
    std::string data{};
    E_MAIL_MESSAGE_TYPE type = E_MAIL_MESSAGE_TYPE::eNil;

    bool operator==(const S_NETWORK_MESSAGE& other) const
    {
        return type == other.type && messageId == other.messageId && senderId == other.senderId;
    }
};

/// A friend's social user id by their backend player id.
using FriendMap = std::map<std::string, std::string>;

// Levels are keyed by their index, counted from 0.
using LevelStates = std::map<int, S_USER_LEVEL_STATE>;
using LevelsByWorld = std::map<E_LEVEL_WORLD_TYPE, LevelStates>;
using CratesByWorld = std::map<E_LEVEL_WORLD_TYPE, std::set<int>>;
using FriendsProgress = std::map<E_LEVEL_WORLD_TYPE, std::map<int, std::vector<S_LEVEL_PROGRESS>>>;

} // namespace game
