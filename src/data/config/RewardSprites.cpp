// The reward's picture is defined beside the configuration, which holds the pictures of the jewels.

#include "core/translators/EnumTranslators.h"
#include "core/utils/Lookup.h"
#include "data/config/Data_GameConfig.h"

namespace game {

namespace {

/// A reward shows a jewel as it looks at its third level.
constexpr std::size_t kRewardIconLevelIndex = 2;

std::string jewelRewardIcon(int jewelId)
{
    const auto& levels = Data_GameConfig::getInstance()->getJewelCFGByID(jewelId).levels;
    return levels.size() > kRewardIconLevelIndex ? levels[kRewardIconLevelIndex].graphics.iconFull : "";
}

} // namespace

std::string EnumTranslators::E_MAGIC_BOX_REWARD_Sprite(E_MAGIC_BOX_REWARD reward, int jewelId)
{
    using enum E_MAGIC_BOX_REWARD;
    static constexpr LookupRow<E_MAGIC_BOX_REWARD> kTable[] = {
        {eLives, "energy_currency.png"}, {eGold, "gold_currency.png"},    {eDiamonds, "diamod.png"},
        {eTokens, "token_currency.png"}, {eHammer, "hammer_glowing.png"}, {eSpawnPower, "power_tile_glowing.png"},
    };
    return reward == eJewel ? jewelRewardIcon(jewelId) : std::string(lookUp(kTable, reward));
}

} // namespace game
