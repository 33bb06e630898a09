#pragma once

#include "core/enums/EconomyEnums.h"

#include <vector>

namespace game {

/// One amount that a reward of the magic box may come in.
struct S_DROP_VALUE {
    int value = 0;
    float weight = 0.0f;
};

/// One reward, from the magic box or anywhere else.
struct S_MAGIC_BOX_REWARD {
    E_MAGIC_BOX_REWARD type{};
    /// The jewel's id in a jewel reward.
    int itemId = 0;
    int amount = 0;

    // Only in the drop table: the weight of this entry and the amounts to draw from.
    float chance = 0.0f;
    std::vector<S_DROP_VALUE> dropValues{};
};

/// The chances of the magic box's better draws.
struct S_CFG_MAGIC_BOX_CHANCES {
    float jackpotChance = 0.0f;
    float fourthChance = 0.0f;
    float fifthChance = 0.0f;
};

/// Where a crate stands beside its level's button.
enum class E_CHEST_POSITION { eLeft = -1, eDefault = 0, eRight = 1, eAbove = 2 };

/// A chest on a map.
struct S_CRATE {
    int crateId = 0;
    bool isTutorial = false;
    /// Counted from 0.
    int level = 0;
    E_CRATE_REWARD_TYPE reward{};
    int rewardAmount = 0;
    /// The jewel's id in a jewel reward.
    int itemId = 0;
    E_CHEST_POSITION chestPosition = E_CHEST_POSITION::eDefault;
};

} // namespace game
