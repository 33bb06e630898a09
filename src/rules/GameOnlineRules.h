#pragma once

#include "online/OnlineRules.h"

namespace game {

/// The online floor's view of the rules that `LogicManager` holds, and of `CMain`'s pet care.
class GameOnlineRules final : public IOnlineRules {
public:
    const S_SHOP_VARIANT& getCurrentShopVariant() const override;
    bool isBasketUsed(SPECIAL_OFFER_ID id) const override;
    void setBasketPurchased(SPECIAL_OFFER_ID id) override;
    void claimRewardsToUser(const std::vector<S_MAGIC_BOX_REWARD>& rewards) override;
    void setWrenMood(E_WREN_MOOD mood) override;

    bool currencyRedeemCoupon(const std::string& currency, unsigned amount) override;
    bool onServerMessageRecieved(const JsonValue& reply) override;
    void onServerMessageSent(const JsonValue& reply) override;
    void scheduleNextMailUpdate() override;
    void onInboxFetchStarted() override;
    void onInboxFetchEnded(bool current) override;
};

} // namespace game
