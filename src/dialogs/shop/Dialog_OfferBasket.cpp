/*
 * Sells a special offer through the store, with one class serving all the baskets of a table. The
 * offer id picks the row with the dialog type, caption and picture, while rewards, value and price
 * pack come from the config entry behind getOffer. The dialog switches between its buy menu and a
 * connecting notice as the store's prices arrive, and a countdown closes it when the offer's time
 * is up. onBeforeShow starts the store subscription and the updates and onAfterHide ends them, so
 * both resume when a covered dialog returns.
 */
#include "dialogs/shop/Dialog_OfferBasket.h"

#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "core/utils/Lookup.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/ShopConfig.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Value.h"
#include "gui/text/AdvancedLabel.h"
#include "online/services/StoreHelper.h"
#include "online/services/Tracking.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_DiamondShop.h"
#include "rules/offers/Logic_SpecialOffers.h"
#include "rules/prompts/Logic_PushNotificationRequest.h"

#include <string>

namespace game {

using namespace engine;

namespace {

using enum E_DIALOG_TYPE;
using enum SPECIAL_OFFER_ID;

// Ties an offer to what its dialog needs besides the config. The sheet name is used twice:
// "SeaBasket" loads SeaBasket.plist and then shows the frame SeaBasket.png from it.
struct BasketRow {
    SPECIAL_OFFER_ID key;
    E_DIALOG_TYPE dialog;
    const char* caption;
    /// Also the name of its one picture.
    const char* sheet;
};

// clang-format off
constexpr BasketRow kBaskets[] = {
    // offer      dialog             caption                                          sheet
    {eWelcome,    eWelcomeBasket,    "OtherPopups.ID_TXT_HEAD_WELCOME_OFFER_01",      "WelcomeBasket"},
    {eDream,      eDreamBasket,      "OtherPopups.ID_TXT_HEAD_DEAM_OFFER_01",         "DreamBasket"},
    {eHero,       eHeroBasket,       "OtherPopups.ID_TXT_HEAD_HARD_LVL_OFFER_01",     "HeroBasket"},
    {eLoyalty,    eLoyaltyBasket,    "OtherPopups.ID_TXT_HEAD_LOYALTY_OFFER_01",      "LoyaltyBasket"},
    {eMountains,  eMountainsBasket,  "OtherPopups.ID_TXT_HEAD_MOUNTAIN_WORLD_OFFER",  "MountainsBasket"},
    {eDesert,     eDesertBasket,     "OtherPopups.ID_TXT_HEAD_DESERT_WORLD_OFFER",    "DesertBasket"},
    {eSea,        eSeaBasket,        "OtherPopups.ID_TXT_HEAD_SEA_WORLD_OFFER",       "SeaBasket"},
    {eCircus,     eCircusBasket,     "OtherPopups.ID_TXT_HEAD_CIRCUS_WORLD_OFFER",    "CircusBasket"},
    {eClockworld, eClockworldBasket, "OtherPopups.ID_TXT_HEAD_CLOCK_WORLD_OFFER",     "ClockworldBasket"},
    {eScience,    eScienceBasket,    "OtherPopups.ID_TXT_HEAD_SCIENCE_WORLD_OFFER",   "ScienceBasket"},
};
// clang-format on

const BasketRow& rowOf(SPECIAL_OFFER_ID offer)
{
    // The result is dereferenced at once, so an offer must have a row in the table before a dialog
    // is made for it.
    return *findRow(kBaskets, offer);
}

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kWidth = C_DIALOG_DEFAULT_WIDTH;
constexpr float kCaptionFontSize = 22.0f;
constexpr float kLineFontSize = 18.0f;
constexpr float kValueNumberFontSize = 16.0f;
constexpr float kButtonFontSize = 18.0f;
constexpr Size kButtonMargin{kIn, kIn};
constexpr float kRewardScale = 1.0f;
constexpr int kRewardZOrder = 1;
/// Of the window width, shared by the rewards.
constexpr float kRewardRowMargins = 6 * kIn;
// Of the window width as well, not of the dialog's.
constexpr float kPictureWidthShare = 0.6f;
/// Above the sum of the column's heights and the reward row's.
constexpr float kColumnMargins = 8 * kEdge;
constexpr float kCaptionDrop = 5.0f;
/// Gaps of the column, of which half lies between the nodes; the countdown overlaps its line a little.
constexpr float kPictureGap = 30.0f;
constexpr float kLimitedTimeGap = 115.0f;
constexpr float kCountdownGap = -5.0f;
/// Between the countdown and the top of the reward row.
constexpr float kRewardRowDrop = 25.0f;
constexpr float kMenuFadeSeconds = 0.3f;

const char* const kLimitedTime = "OtherPopups.ID_TXT_LIMITED_TIME_OFFER";
const char* const kValueLine = "OtherPopups.ID_TXT_NUM_X_VALUE";
const char* const kConnecting = "Various.ID_TXT_MINPOP_BODY_CONNECTING";

bool pricesLoaded()
{
    return StoreHelper::getStatus() == EStoreHelperStatus::ePricesLoaded;
}

// The price text comes from the diamond shop by the offer's pack. It is asked for when the button
// is built and again when the store reports new items.
std::string localisedPrice(const S_CFG_SPECIALOFFER& offer)
{
    return LogicManager::getInstance()->diamondShop->getLocalisedPriceForCurrencyPack(offer.currencyPack);
}

} // namespace

// The base class is constructed first, so the row is looked up with the parameter; _offerId has no
// value yet at that point.
Dialog_OfferBasket::Dialog_OfferBasket(SPECIAL_OFFER_ID offer)
    : Dialog_BasicPopupDuv(rowOf(offer).dialog), _offerId(offer)
{
}

Dialog_OfferBasket::~Dialog_OfferBasket()
{
    // Takes back the frames that initGUI put into the shared cache; both build the file name from
    // the same row.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(std::string(rowOf(_offerId).sheet) + ".plist");
}

const S_CFG_SPECIALOFFER& Dialog_OfferBasket::getOffer() const
{
    // Looked up on each call and not kept, so callers get what the config holds at that time.
    return Data_GameConfig::getInstance()->getBasket(_offerId);
}

void Dialog_OfferBasket::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eFrameOnly, /*scroll=*/false);
    // The impression is counted when the dialog is built, so coming back after being covered does
    // not count again.
    Tracking::getInstance()->trackSpecialOfferShow(getOffer(), /*impression=*/true);

    const BasketRow& row = rowOf(_offerId);
    templateAddCaption(row.caption, kCaptionFontSize, /*translate=*/true);
    const std::string sheet = row.sheet;
    // The frames have to be in the cache before the sprite is created by frame name.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist");
    _picture = Sprite::createWithSpriteFrameName(sheet + ".png");
    addChild(_picture);

    addTexts();
    addBuyButton();
    const float windowWidth = widthOf(this);
    // At least 1, so an offer without rewards does not divide by zero. With three rewards each may
    // take a third of the window width left after the margins.
    const auto rewardCount = static_cast<float>(std::max<std::size_t>(getOffer().rewards.size(), 1));
    templateRewardIcons_Add(getOffer().rewards, kRewardScale, (windowWidth - kRewardRowMargins) / rewardCount,
                            kRewardZOrder);
    // Comes after the icons, because the layout needs the size of the reward row, and before the
    // notice, which is placed by the button's final position.
    fitAndPlace();

    const Vec2 connectingAt{_buyButton->getPositionX(), _buyButton->getBoundingBox().maxY() + kIn};
    templateAddLoadinNode(kConnecting, connectingAt);
}

void Dialog_OfferBasket::addTexts()
{
    _limitedTimeLabel = GameText::getLabelWithFontTranslated(kLimitedTime, kLineFontSize);
    _limitedTimeLabel->setAlignment(TextHAlignment::eCenter);
    addChild(_limitedTimeLabel);

    _timerLabel = GameText::getLabelWithFont("", kLineFontSize);
    _timerLabel->setAlignment(TextHAlignment::eCenter);
    addChild(_timerLabel);
    // A dialog that is not shown yet cannot close, so a period that is over is left to the first active tick.
    updateTimerValue(/*mayClose=*/false);
    scheduleUpdate();

    _valueLabel = AdvancedLabel::create(kLineFontSize);
    _valueLabel->setAlignment(TextHAlignment::eCenter, TextVAlignment::eCenter);
    _valueLabel->setMaxLineWidth(kWidth - 2 * kEdge);
    _valueLabel->setString(GameText::getTranslation(kValueLine),
                           {S_ADVANCED_LABEL_ELEMENT{.name = "num",
                                                     .text = std::to_string(getOffer().value),
                                                     .size = kValueNumberFontSize,
                                                     .color = C_COLOR_IMPORTANT_VALUE}});
    addChild(_valueLabel);
}

void Dialog_OfferBasket::addBuyButton()
{
    _buyButton = UniversalButton::create<UB_Value*>(kButtonFontSize,
                                                    std::bind_front(&Dialog_OfferBasket::onButtonPressedBuy, this));
    // The store may not have its prices yet; onStoreItemsUpdated then sets the text and size
    // again.
    _buyButton->setValue(localisedPrice(getOffer()), /*translate=*/false);
    _buyButton->setBackground_Green();
    _buyButton->autoSize(kButtonMargin);
    _menu->addChild(_buyButton);
}

void Dialog_OfferBasket::fitAndPlace()
{
    const float windowWidth = widthOf(this);
    // Measured before the picture is scaled, so the sum holds the picture's height at its own
    // size.
    const NodeSizes sizes = getNodeSizes({_caption.get(), _picture.get(), _limitedTimeLabel.get(), _timerLabel.get(),
                                          _valueLabel.get(), _buyButton.get()});
    templateFitDialogSize({kWidth, sizes.sum.height + _rewardRowSize.height + kColumnMargins});
    // Scales the picture to its share of the window: at a window width of 320 and a picture 256
    // wide, 0.6 * 320 / 256 = 0.75. The lower bound of 1 keeps a picture without width from
    // dividing by zero.
    _picture->setScale(kPictureWidthShare * windowWidth / std::max(_picture->getContentSize().width, 1.0f));

    templatePositionNode(_caption, E_CORNER::eMiddleTop, kIn);
    _caption->setPositionY(_caption->getPositionY() - kCaptionDrop);
    GlobalMethods::positionNodeSnapToNodeCenter(_picture, _caption, E_SIDE::eBelow, kPictureGap);
    GlobalMethods::positionNodeSnapToNodeCenter(_limitedTimeLabel, _picture, E_SIDE::eBelow, kLimitedTimeGap);
    GlobalMethods::positionNodeSnapToNodeCenter(_timerLabel, _limitedTimeLabel, E_SIDE::eBelow, kCountdownGap);
    // The row is placed by its middle: with the countdown at 200 and a row 60 high it stands at
    // 200 - 30 - 25 = 145, so its top is 25 below the countdown.
    templateRewardIcons_SetPositions(
        {getTouchRect().midX(), _timerLabel->getPositionY() - _rewardRowSize.height / 2 - kRewardRowDrop});
    // From here the layout builds upwards from the bottom edge: the button first, then the value
    // line on top of it. The rest hangs from the caption.
    templatePositionNode(_buyButton, E_CORNER::eMiddleBottom, kIn);
    GlobalMethods::positionNodeSnapToNodeCenter(_valueLabel, _buyButton, E_SIDE::eAbove, kEdge);
}

void Dialog_OfferBasket::updateTimerValue(bool mayClose)
{
    const std::time_t remaining = LogicManager::getInstance()->specialOffers->getOffersTimer(_offerId);
    // Zero and negative values both count as over and are displayed as 0, so the countdown does
    // not run below zero.
    if (remaining < 1) {
        if (mayClose)
            closeDialog();
        _timerLabel->setString(GlobalMethods::convertTimeToDisplayString(0));
        return;
    }
    _timerLabel->setString(GlobalMethods::convertTimeToDisplayString(static_cast<long>(remaining)));
}

void Dialog_OfferBasket::update(float deltaSeconds)
{
    // While the dialog is inactive the ticker is not advanced either, so a period that ends behind
    // another dialog closes this one after it is active again.
    if (getIsActive() && _ticker.tick(deltaSeconds))
        updateTimerValue();
}

void Dialog_OfferBasket::onButtonPressedBuy(Ref*)
{
    // Reports the press as the counterpart of the impression and hands the pack to the store. The
    // outcome is not awaited here and the dialog stays open; updateShopping blocks the button
    // while a purchase is busy.
    GlobalMethods::soundButton();
    Tracking::getInstance()->trackSpecialOfferShow(getOffer(), /*impression=*/false);
    StoreHelper::buyItem(getOffer().currencyPack);
}

void Dialog_OfferBasket::onStoreItemsUpdated(Notification*)
{
    _buyButton->setValue(localisedPrice(getOffer()), /*translate=*/false);
    _buyButton->autoSize(kButtonMargin);
    // The price is refreshed in any case, but the menu is faded in just once, when the shown
    // dialog was still waiting for the store.
    if (!getIsActive() || _menu->isVisible())
        return;
    showConnecting(/*show=*/false, /*animated=*/true);
    _menu->setVisible(true);
    // Made transparent before the fade starts, or the menu would appear at full strength first.
    _menu->setOpacity(kTransparent);
    _menu->runAction(FadeIn::create(kMenuFadeSeconds));
}

bool Dialog_OfferBasket::updateShopping(bool busy)
{
    // If the base class declines the change, button and notice keep their state and the caller is
    // told so.
    if (!Dialog_BasicPopupDuv::updateShopping(busy))
        return false;
    _buyButton->setEnabled(!busy);
    showConnecting(busy, /*animated=*/true);
    return true;
}

void Dialog_OfferBasket::onBeforeShow(Node* node)
{
    Dialog_BasicPopupDuv::onBeforeShow(node);
    templateRewardIcons_SetVisible(true);
    // Menu and notice exclude each other: with prices the button can be pressed, without them the
    // notice stands in its place until onStoreItemsUpdated swaps the two.
    _menu->setVisible(pricesLoaded());
    showConnecting(!pricesLoaded(), /*animated=*/false);
    // Scheduled here as well as in addTexts, because onAfterHide stops the updates and a covered
    // dialog can be shown again.
    scheduleUpdate();
    _subscription.listen();
}

void Dialog_OfferBasket::onAfterHide(Node* node)
{
    // Unsubscribed first, so no store update reaches the dialog while the rest is being put away.
    _subscription.reset();
    Dialog_BasicPopupDuv::onAfterHide(node);
    _menu->setVisible(false);
    showConnecting(/*show=*/false, /*animated=*/false);
    unscheduleUpdate();
    // The order of the tests matters: showRequest is asked only on a real close, so being covered
    // by another dialog does not bring up the notification prompt.
    if (isReallyClosing() && LogicManager::getInstance()->pushNotificationRequest->showRequest() && _menuDelegate)
        _menuDelegate->showAllowNotify();
}

} // namespace game
