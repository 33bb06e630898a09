#pragma once

#include "online/services/TrackingFacts.h"

namespace game {

/// Tracking's reader of the running game: the balances of the rules, the level that `CMain`'s level manager plays
/// with its goals, and the diamond shop's packs.
class GameTrackingFacts final : public ITrackingFacts {
public:
    int balance(E_CURRENCY_TYPE currency) const override;
    const Data_Level* runningLevel() const override;
    std::optional<TrackedGoals> runningGoals() const override;
    const S_SHOP_ITEM* findShopItem(const std::string& id) const override;
};

} // namespace game
