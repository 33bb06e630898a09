#pragma once

#include "core/events/IGeneralNotification.h"
#include "data/config/ShopConfig.h"

#include <string>

namespace game {

/// Picks the variant of the shop that this player sees, and looks its items and their prices up.
class Logic_DiamondShop final : public IGeneralNotification {
public:
    Logic_DiamondShop();

    void init() {}
    void reset() {}

    // Variants. An id that is not configured gives the first variant, or an empty one when there is none.
    const S_SHOP_VARIANT& getCurrentShopVariant() const;
    const S_SHOP_VARIANT& getShopVariantForId(int id) const;

    // Items, by the store's product id. An unknown one gives an empty item.
    S_SHOP_ITEM getItemInCurrentShopVariant(const std::string& storeItemId) const;
    /// In US dollars.
    float getOriginalPriceInCurrentShopVariant(const std::string& storeItemId) const;
    /// The text on a pack's button: the store's price, or else the configured one. Never empty.
    std::string getLocalisedPriceForCurrencyPack(const std::string& storeItemId) const;

    /// Moves the player to the variant that an A/B test names.
    void onABTestEngagementReceived(Notification* event) override;

private:
    const S_SHOP_VARIANT _emptyVariant{};
};

} // namespace game
