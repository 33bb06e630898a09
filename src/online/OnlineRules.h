#pragma once

#include "core/enums/BattleEnums.h"
#include "core/enums/EconomyEnums.h"
#include "data/JsonFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

struct S_MAGIC_BOX_REWARD;
struct S_SHOP_VARIANT;

/// What the store's purchases and the backend's answers hand over to the game's rules: the diamond shop's packs, the
/// baskets, the rewards, the heroine's mood, the coupons and the inbox. The rules live on the floor above, so they
/// implement it, and the start-up installs it before any purchase or answer can arrive.
class IOnlineRules {
public:
    virtual ~IOnlineRules() = default;

    // Crediting a purchase.
    /// The diamond shop's variant that is on sale now.
    virtual const S_SHOP_VARIANT& getCurrentShopVariant() const = 0;
    virtual bool isBasketUsed(SPECIAL_OFFER_ID id) const = 0;
    virtual void setBasketPurchased(SPECIAL_OFFER_ID id) = 0;
    virtual void claimRewardsToUser(const std::vector<S_MAGIC_BOX_REWARD>& rewards) = 0;
    virtual void setWrenMood(E_WREN_MOOD mood) = 0;

    // The backend's answers.
    /// Whether the coupon's item credited anything.
    virtual bool currencyRedeemCoupon(const std::string& currency, unsigned amount) = 0;
    /// Whether the stored inbox is now the one that the reply tells of: taken, or no newer than the stored one.
    virtual bool onServerMessageRecieved(const JsonValue& reply) = 0;
    virtual void onServerMessageSent(const JsonValue& reply) = 0;
    virtual void scheduleNextMailUpdate() = 0;
    /// A fetch of the inbox leaves; it ends, answered or not, unless a sign-out drops it.
    virtual void onInboxFetchStarted() = 0;
    /// `current` tells whether the stored inbox is now the backend's.
    virtual void onInboxFetchEnded(bool current) = 0;
};

/// Replaces the installed rules; null removes them.
void setOnlineRules(std::unique_ptr<IOnlineRules> rules);
/// The installed rules; asking before the start-up has installed them is a programming error.
IOnlineRules& onlineRules();

} // namespace game
