// The picture of a jewel as a reward shows it, which the configuration holds.

#include "data/config/RewardSprites.h"

#include "data/config/Data_GameConfig.h"

#include <cstddef>

namespace game {
namespace {

/// A reward shows a jewel as it looks at its third level.
constexpr std::size_t kRewardIconLevelIndex = 2;

} // namespace

std::string jewelRewardIcon(int jewelId)
{
    const auto& levels = Data_GameConfig::getInstance()->getJewelCFGByID(jewelId).levels;
    return levels.size() > kRewardIconLevelIndex ? levels[kRewardIconLevelIndex].graphics.iconFull : "";
}

} // namespace game
