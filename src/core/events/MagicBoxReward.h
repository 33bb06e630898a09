#pragma once

#include "core/enums/EconomyEnums.h"

#include <vector>

// A reward travels in events as well as in the configuration, so it is known on the lowest floor.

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

} // namespace game
