#pragma once

#include "core/enums/EconomyEnums.h"
#include "data/config/Rewards.h"

#include <map>
#include <string>
#include <vector>

namespace game {

/// An offer of the in-level booster shop.
struct S_SHOP_BONUS_ITEM {
    int amount = 0;
    int costSoft = 0;
    int costHard = 0;
    int costRare = 0;
    /// Picks the button's stamp: none for 0, "popular" for 1, "best value" for the rest.
    int discount = 0;
    int unlockLevel = 0;
    E_BONUS_TYPE type{};
};

/// An entry of the diamond shop.
struct S_SHOP_ITEM {
    int order = 0;
    int count = 0;
    float iconOffsetX = 0.0f;
    float iconOffsetY = 0.0f;
    float priceInUSD = 0.0f;
    std::string name;
    /// A text id.
    std::string nameLocal;
    std::string icon;
    /// The store's product id.
    std::string itemId;
    std::string price;
    /// A text id, or empty.
    std::string stamp;
    bool backgroundGreen = false;
    E_SHOP_ITEM_TYPE type{};
};

/// One way of filling the diamond shop.
struct S_SHOP_VARIANT {
    int id = 0;
    std::vector<S_SHOP_ITEM> shopItems;
};

/// The diamond shop's variants.
struct S_CFG_SHOP_SETTINGS {
    /// By their ids.
    std::map<int, S_SHOP_VARIANT> variants;
    int version = 0;
};

/// A basket of rewards that is on sale for a limited time.
struct S_CFG_SPECIALOFFER {
    std::vector<S_MAGIC_BOX_REWARD> rewards;
    /// The store's product id.
    std::string currencyPack;
    /// The number in the basket's value line.
    int value = 0;
    /// Hours that the offer runs.
    int activeDuration = 0;
    /// Hours until it may run again.
    int nextAttemptTime = 0;
    int availableFromLevel = 0;
};

/// The gold mine: its levels, its rewards and when it runs.
struct S_CFG_GOLD_MINE_EVENT {
    std::vector<S_MAGIC_BOX_REWARD> rewards;
    std::string levelPack;
    int levelCount = 0;
    int levelVariationsCount = 0;
    /// Hours that the event runs.
    int activeDuration = 0;
    /// Hours until it may run again.
    int nextAttemptTime = 0;
    int availableFromLevel = 0;
};

/// A gift that falls due some time after the game's first start.
struct S_CFG_RETENTION_OFFER {
    std::string textKey;
    int id = 0;
    int secondsFromFirstStart = 0;
    bool enabled = false;
    E_CURRENCY_TYPE rewardType{};
    int rewardAmount = 0;
};

} // namespace game
