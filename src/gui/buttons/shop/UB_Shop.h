#pragma once

#include "data/config/ShopConfig.h"
#include "gui/buttons/UB_Template_RedOrange.h"

namespace game {

class ShopStamp;

/// An entry of the diamond shop, with its price on the right and perhaps a stamp. A subclass shows each kind of entry.
class UB_Shop : public UB_Template_RedOrange {
public:
    /// Null for a kind that has no button.
    static UB_Shop* createForType(E_SHOP_ITEM_TYPE type, const engine::MenuCallback& callback);

    virtual void updateWithItem(const S_SHOP_ITEM& item);
    /// Shows the store's present price, on the buttons that sell something.
    virtual void updatePrice();
    // The shop tells its buttons when it comes and goes.
    virtual void onBeforeShow() {}
    virtual void onAfterHide() {}

    void initGUI() override;
    void updateUI() override;

    S_SHOP_ITEM shopItem;
    /// What a free offer's button stands for; the shop writes it before updateWithItem().
    S_CFG_RETENTION_OFFER retentionOffer;
    const E_SHOP_ITEM_TYPE buttonType;
    /// Set for good once a basket's time has run out.
    bool offerExpired = false;

    engine::RefPtr<engine::Label> priceLabel;
    engine::RefPtr<ShopStamp> stamp;
    engine::RefPtr<engine::Sprite> itemSprite;
    engine::RefPtr<engine::Label> nameLabel;

protected:
    explicit UB_Shop(E_SHOP_ITEM_TYPE type) : buttonType(type) {}

    /// Sizes the button to the picture, the name and the price side by side, with a row of details below the name.
    void sizeAroundDetails(float extraWidth, float detailsHeight);
};

} // namespace game
