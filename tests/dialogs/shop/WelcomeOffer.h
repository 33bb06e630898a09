#pragma once

#include "rules/LogicManager.h"
#include "rules/RuleAccess.h"
#include "rules/offers/Logic_SpecialOffers.h"

#include <gtest/gtest.h>

namespace support {

/// Passes the main map's levels before `index` with a star each, as a player who has come that far. Nothing is saved.
inline void passMainLevelsBefore(int index)
{
    for (int level = 0; level < index; ++level) {
        game::userData().setStateForLevel(game::E_LEVEL_WORLD_TYPE::eMap, level,
                                          {game::E_MAP_ITEM_STATE::eOneStar, /*score=*/100});
        game::userData().unlockNextLevel(game::E_LEVEL_WORLD_TYPE::eMap, level);
    }
}

/// Puts the welcome basket on sale, for its whole period, and no other basket.
inline void startWelcomeOffer()
{
    // The sample content offers the welcome basket from level 15 on, and the next one from level 25.
    constexpr int kPastTheWelcomeBasket = 20;
    passMainLevelsBefore(kPastTheWelcomeBasket);
    ASSERT_TRUE(game::LogicManager::getInstance()->specialOffers->checkOffers(nullptr));
}

} // namespace support
