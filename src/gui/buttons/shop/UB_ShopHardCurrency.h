/*
 * Declares a shop entry with an amount and a currency icon, and a free variant that keeps its
 * children and layout but fills them differently.
 */
#pragma once

#include "gui/buttons/shop/UB_Shop.h"

namespace game {

/// A pack of diamonds.
class UB_ShopHardCurrency : public UB_Shop {
public:
    UB_ShopHardCurrency() : UB_Shop(E_SHOP_ITEM_TYPE::eDiamondPack) {}

    void updateWithItem(const S_SHOP_ITEM& item) override;
    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;

    engine::RefPtr<engine::Label> amountLabel;
    engine::RefPtr<engine::Sprite> currencyIcon;

protected:
    using UB_Shop::UB_Shop;
};

/// A gift of currency that only needs claiming.
class UB_ShopFreeRetention : public UB_ShopHardCurrency {
public:
    // The kind is fixed at construction, and UB_Shop::updatePrice() tests it to leave this
    // button's price text alone.
    UB_ShopFreeRetention() : UB_ShopHardCurrency(E_SHOP_ITEM_TYPE::eRetentionOffer) {}

    void updateWithItem(const S_SHOP_ITEM& item) override;
};

} // namespace game
