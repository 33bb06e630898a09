#pragma once

#include "core/events/IGeneralNotification.h"
#include "data/config/ShopConfig.h"

#include <ctime>
#include <vector>

namespace game {

/// Free gifts that fall due some time after the first start. Each is announced by a notification and claimed once, in
/// the shop.
class Logic_RetentionOffers final : public IGeneralNotification {
public:
    Logic_RetentionOffers();

    /// Records the first start if the profile has none, and announces the offers.
    void init();
    void reset() {}

    /// Announces anew the offers that fall due after `time`; 0 stands for now.
    void reloadOffers(std::time_t time);
    void onRetentionOffersChanged(Notification* event) override;

    /// Those that can be claimed now.
    std::vector<S_CFG_RETENTION_OFFER> getActiveOffers() const;
    void updateOfferCount();
    /// False for an offer that is claimed already or pays in no known currency. The due time is not looked at.
    bool claimOffer(const S_CFG_RETENTION_OFFER& offer);
};

} // namespace game
