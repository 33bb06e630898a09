#pragma once

#include "core/enums/BoardEnums.h"
#include "core/enums/EconomyEnums.h"
#include "core/enums/LevelEnums.h"
#include "core/enums/WorldEnums.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class Data_Level;
struct S_SHOP_ITEM;

/// One goal of the level being played, as an event reports it.
struct TrackedGoal {
    E_QUEST_TYPE type = E_QUEST_TYPE::eNil;
    E_GAME_TILE tile = E_GAME_TILE::eNil;
    int set = 0;
    int achieved = 0;
};

/// How the goals of the level being played stand.
struct TrackedGoals {
    std::vector<TrackedGoal> goals;
    E_QUEST_STATE state = E_QUEST_STATE::eNil;
    int score = 0;
    E_MAP_ITEM_STATE stars = E_MAP_ITEM_STATE::eLocked;
};

/// What the events tell of the game beyond the profile and the configuration: the balances, the level being played
/// with its goals, and the shop's packs. These live on the floors above tracking, so whoever starts the game installs
/// their reader (`Tracking::setFacts`).
class ITrackingFacts {
public:
    virtual ~ITrackingFacts() = default;

    virtual int balance(E_CURRENCY_TYPE currency) const = 0;
    /// Null outside a level.
    virtual const Data_Level* runningLevel() const = 0;
    /// Empty outside a level. Asking for the state may record the goals' completion, as the level's own asking does.
    virtual std::optional<TrackedGoals> runningGoals() const = 0;
    /// The pack of that id in the shop's current variant; null when it holds none.
    virtual const S_SHOP_ITEM* findShopItem(const std::string& id) const = 0;
};

} // namespace game
