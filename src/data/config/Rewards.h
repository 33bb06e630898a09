#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/events/MagicBoxReward.h"

namespace game {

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
