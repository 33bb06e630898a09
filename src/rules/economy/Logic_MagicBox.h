#pragma once

#include "core/enums/WorldEnums.h"
#include "data/config/Rewards.h"

#include <vector>

namespace game {

struct S_USER_LEVEL_STATE;

/// Draws the magic box's rewards by weight, grants rewards wherever they come from, and pays the tokens that open the
/// box for three-star results.
class Logic_MagicBox {
public:
    void init() {}
    void reset() { _lastTokensGiven = 0; }

    // Drawing.
    /// One reward of the drop table; what the player cannot use turns into gold. Without `allowNothing` the share of
    /// an empty entry goes to the entry after it, so the last entry can still give nothing.
    S_MAGIC_BOX_REWARD getRandomReward(bool allowNothing) const;
    /// One opening of the box: three to five drawn rewards, or the jackpot.
    std::vector<S_MAGIC_BOX_REWARD> getHighReward();
    bool wasLastDrawJackpot() const { return _lastDrawWasJackpot; }
    /// The fixed reward of the tutorial's first spin; empty at any other time.
    S_MAGIC_BOX_REWARD getTutorialReward() const;
    /// The id of an owned jewel below the highest level; 0 when there is none.
    int getRandomJewel() const;
    int getRandomValueForType(E_MAGIC_BOX_REWARD type) const;

    // What may drop.
    bool isJewelDropAvailable() const;
    /// A booster drops only after the level that introduces it.
    bool checkIsRewardAllowed(E_MAGIC_BOX_REWARD type) const;

    // Granting.
    /// A jewel gains the reward's amount when it was purchased, and else its level's magic-box drop.
    void claimRewardToUser(const S_MAGIC_BOX_REWARD& reward, bool asPurchase);
    /// Grants each as a purchase.
    void claimRewardsToUser(const std::vector<S_MAGIC_BOX_REWARD>& rewards);

    // Tokens for level results.
    /// Pays what the result `after` earns beyond the one stored `before`.
    void claimToken(const S_USER_LEVEL_STATE& before, E_MAP_ITEM_STATE after, int level, E_LEVEL_WORLD_TYPE world);
    int getLastTokensGiven() const { return _lastTokensGiven; }
    /// Pays for all stored results at once, for a profile that is older than tokens.
    void claimOldTokens();

private:
    E_MAGIC_BOX_REWARD drawRewardType(bool allowNothing) const;

    int _lastTokensGiven = 0;
    bool _lastDrawWasJackpot = false;
};

} // namespace game
