#pragma once

#include "rules/offers/IOffer.h"

namespace game {

/// One of the ten baskets. They differ only in their row of the table in the source file.
class BasketOffer : public IOffer {
public:
    explicit BasketOffer(SPECIAL_OFFER_ID id);

    void showOffer(IMenuNodeDelegate* delegate) override;
    void setUsed() override;

private:
    void loadOfferData() override;
};

/// The basket of one offer id, as a class of its own.
template <SPECIAL_OFFER_ID Id>
class BasketOfferFor final : public BasketOffer {
public:
    BasketOfferFor() : BasketOffer(Id) {}
};

using WelcomeBasketOffer = BasketOfferFor<SPECIAL_OFFER_ID::eWelcome>;
using DreamBasketOffer = BasketOfferFor<SPECIAL_OFFER_ID::eDream>;
using HeroBasketOffer = BasketOfferFor<SPECIAL_OFFER_ID::eHero>;
using LoyaltyBasketOffer = BasketOfferFor<SPECIAL_OFFER_ID::eLoyalty>;
using MountainsBasketOffer = BasketOfferFor<SPECIAL_OFFER_ID::eMountains>;
using DesertBasketOffer = BasketOfferFor<SPECIAL_OFFER_ID::eDesert>;
using SeaBasketOffer = BasketOfferFor<SPECIAL_OFFER_ID::eSea>;
using CircusBasketOffer = BasketOfferFor<SPECIAL_OFFER_ID::eCircus>;
using ClockworldBasketOffer = BasketOfferFor<SPECIAL_OFFER_ID::eClockworld>;
using ScienceBasketOffer = BasketOfferFor<SPECIAL_OFFER_ID::eScience>;

} // namespace game
