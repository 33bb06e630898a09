#pragma once

#include "gui/SecondTicker.h"
#include "gui/buttons/shop/UB_Shop.h"

namespace game {

/// A basket that is on offer for a time: its picture, the time left and a row of its rewards.
class UB_ShopBasket : public UB_Shop {
public:
    void initGUI() override;
    void autoSize(const engine::Size& innerMargin) override;
    void updateUI() override;
    /// Runs the countdown. It is not scheduled: the shop calls it every frame.
    void update(float deltaSeconds) override;

    engine::RefPtr<engine::Node> rewardsNode;
    engine::RefPtr<engine::Label> timerLabel;

protected:
    UB_ShopBasket(E_SHOP_ITEM_TYPE type, SPECIAL_OFFER_ID offer) : UB_Shop(type), _offer(offer) {}

private:
    void addRewards();

    SPECIAL_OFFER_ID _offer;
    SecondTicker _ticker;
};

/// Ties a kind of shop entry to the offer that it sells.
template <E_SHOP_ITEM_TYPE Type, SPECIAL_OFFER_ID Offer>
class UB_ShopBasketFor : public UB_ShopBasket {
public:
    UB_ShopBasketFor() : UB_ShopBasket(Type, Offer) {}
};

using UB_ShopWelcomeBasket = UB_ShopBasketFor<E_SHOP_ITEM_TYPE::eWelcomeBasket, SPECIAL_OFFER_ID::eWelcome>;
using UB_ShopHeroBasket = UB_ShopBasketFor<E_SHOP_ITEM_TYPE::eHeroBasket, SPECIAL_OFFER_ID::eHero>;
using UB_ShopLoyaltyBasket = UB_ShopBasketFor<E_SHOP_ITEM_TYPE::eLoyaltyBasket, SPECIAL_OFFER_ID::eLoyalty>;
using UB_ShopDreamBasket = UB_ShopBasketFor<E_SHOP_ITEM_TYPE::eDreamBasket, SPECIAL_OFFER_ID::eDream>;
using UB_ShopMountainsBasket = UB_ShopBasketFor<E_SHOP_ITEM_TYPE::eMountainsBasket, SPECIAL_OFFER_ID::eMountains>;
using UB_ShopDesertBasket = UB_ShopBasketFor<E_SHOP_ITEM_TYPE::eDesertBasket, SPECIAL_OFFER_ID::eDesert>;
using UB_ShopSeaBasket = UB_ShopBasketFor<E_SHOP_ITEM_TYPE::eSeaBasket, SPECIAL_OFFER_ID::eSea>;
using UB_ShopCircusBasket = UB_ShopBasketFor<E_SHOP_ITEM_TYPE::eCircusBasket, SPECIAL_OFFER_ID::eCircus>;
using UB_ShopClockworldBasket = UB_ShopBasketFor<E_SHOP_ITEM_TYPE::eClockworldBasket, SPECIAL_OFFER_ID::eClockworld>;
using UB_ShopScienceBasket = UB_ShopBasketFor<E_SHOP_ITEM_TYPE::eScienceBasket, SPECIAL_OFFER_ID::eScience>;

} // namespace game
