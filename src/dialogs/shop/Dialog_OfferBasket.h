#pragma once

#include "core/enums/EconomyEnums.h"
#include "gui/SecondTicker.h"
#include "gui/popups/Dialog_BasicPopupDuv.h"

namespace engine {
class Label;
class Ref;
class Sprite;
} // namespace engine

namespace game {

class AdvancedLabel;
class UB_Value;
struct S_CFG_SPECIALOFFER;

/// A basket of rewards on sale for a limited time as one store purchase: its caption and picture, the time left, the
/// value line, the rewards and the buy button with the store's price. It closes when the offer ends and when the
/// purchase completes. The ten baskets differ only in a row of a table.
class Dialog_OfferBasket : public Dialog_BasicPopupDuv {
public:
    explicit Dialog_OfferBasket(SPECIAL_OFFER_ID offer);
    ~Dialog_OfferBasket() override;

    /// Shows the time left; a period that is over closes the dialog, unless `mayClose` is false.
    void updateTimerValue(bool mayClose = true);
    void onButtonPressedBuy(engine::Ref* sender);

    void onBeforeShow(engine::Node* node) override;
    void onAfterHide(engine::Node* node) override;
    bool updateShopping(bool busy) override;
    void update(float deltaSeconds) override;
    void onStoreItemsUpdated(Notification* event) override;

    SPECIAL_OFFER_ID getOfferId() const { return _offerId; }
    const S_CFG_SPECIALOFFER& getOffer() const;

    // Its parts, for tests.
    engine::Label* getTimerLabel() const { return _timerLabel; }
    AdvancedLabel* getValueLabel() const { return _valueLabel; }
    UB_Value* getBuyButton() const { return _buyButton; }
    engine::Sprite* getPicture() const { return _picture; }

protected:
    void initGUI(bool scroll) override;

private:
    void addTexts();
    void addBuyButton();
    void fitAndPlace();

    const SPECIAL_OFFER_ID _offerId;
    engine::RefPtr<engine::Sprite> _picture;
    engine::RefPtr<engine::Label> _limitedTimeLabel;
    engine::RefPtr<engine::Label> _timerLabel;
    engine::RefPtr<AdvancedLabel> _valueLabel;
    engine::RefPtr<UB_Value> _buyButton;
    SecondTicker _ticker;
};

/// Ties a basket dialog to its offer.
template <SPECIAL_OFFER_ID Offer>
class Dialog_BasketFor : public Dialog_OfferBasket {
public:
    static Dialog_BasketFor* create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
    {
        return makeDialog<Dialog_BasketFor>(menuDelegate, transitionDelegate);
    }
    Dialog_BasketFor() : Dialog_OfferBasket(Offer) {}
};

using Dialog_WelcomeBasket = Dialog_BasketFor<SPECIAL_OFFER_ID::eWelcome>;
using Dialog_DreamBasket = Dialog_BasketFor<SPECIAL_OFFER_ID::eDream>;
using Dialog_HeroBasket = Dialog_BasketFor<SPECIAL_OFFER_ID::eHero>;
using Dialog_LoyaltyBasket = Dialog_BasketFor<SPECIAL_OFFER_ID::eLoyalty>;
using Dialog_MountainsBasket = Dialog_BasketFor<SPECIAL_OFFER_ID::eMountains>;
using Dialog_DesertBasket = Dialog_BasketFor<SPECIAL_OFFER_ID::eDesert>;
using Dialog_SeaBasket = Dialog_BasketFor<SPECIAL_OFFER_ID::eSea>;
using Dialog_CircusBasket = Dialog_BasketFor<SPECIAL_OFFER_ID::eCircus>;
using Dialog_ClockworldBasket = Dialog_BasketFor<SPECIAL_OFFER_ID::eClockworld>;
using Dialog_ScienceBasket = Dialog_BasketFor<SPECIAL_OFFER_ID::eScience>;

} // namespace game
