/*
 * Fills a scrolling column with purchase buttons for diamond packs, seasonal baskets and retention
 * offers, and sends a tap on one to the store or to the menu delegate. Buttons in use sit in
 * _buttons and spare ones in _pool; createOrUpdateButtons moves them between the two, and
 * updatePositionsAndSizes has to follow, since it measures whatever _buttons then holds. The list
 * stays hidden behind a connecting overlay until the store reports loaded prices. Store
 * notifications, heard only between onBeforeShow and onAfterHide, then reveal the list or lead to
 * a limited number of retries. The frame update rebuilds the column when an offer runs out.
 */
#include "dialogs/shop/Dialog_Shop.h"

#include "core/IMenuNodeDelegate.h"
#include "core/constants/GuiConstants.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/actions/PropertyActions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Director.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/shop/UB_Shop.h"
#include "gui/scrolling/ScrollZoomLayer.h"
#include "gui/text/AdvancedLabel.h"
#include "online/services/StoreHelper.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_DiamondShop.h"
#include "rules/offers/Logic_RetentionOffers.h"
#include "rules/offers/Logic_SpecialOffers.h"

#include <algorithm>
#include <string>

namespace game {

using namespace engine;
using Item = E_SHOP_ITEM_TYPE;

namespace {

constexpr float kCaptionFontSize = 22.0f;
constexpr const char* kCaption = "HardShop.ID_TXT_SHOP_CAPTION";
constexpr float kInfoFontSize = 10.0f;
constexpr float kMissingFontSize = 14.0f;
constexpr const char* kNoDiamonds = "Various.ID_TXT_MINPOP_BODY_NO_DIAMONDS";
constexpr const char* kNoDiamond = "Various.ID_TXT_MINPOP_BODY_NO_DIAMOND_2";
constexpr const char* kConnecting = "Various.ID_TXT_MINPOP_BODY_CONNECTING";
/// Where the connecting overlay sits, in shares of the dialog.
constexpr Vec2 kConnectingShare{0.5f, 0.45f};

constexpr float kEdge = C_GUI_DEFAULT_EDGE_OFFSET;
constexpr float kIn = C_GUI_DEFAULT_IN_OFFSET;
constexpr float kGlow = C_NEW_UI_GLOW_OFFSET;
constexpr Size kButtonMargin{kIn, kIn};
/// The buttons keep this far from the window's sides.
constexpr float kWindowSideRoom = 4 * kEdge;
// Share of the window height that the dialog may take: at 0.7 a window 1000 high allows 700, and a
// taller list has to scroll.
constexpr float kMaxWindowShare = 0.7f;
constexpr float kListFadeSeconds = 0.3f;

/// The store is asked this many more times before the scene hears of the failure.
constexpr int kStoreRetries = 2;
constexpr float kStoreRetrySeconds = 5.0f;
constexpr const char* kStoreRetryKey = "StoreInit";

constexpr const char* kRetentionItemId = "RETENTION_OFFER";
/// Offers go ahead of every configured item.
constexpr int kRetentionOrder = -1;
/// The gift sits a little off the middle of its slot.
constexpr Vec2 kRetentionIconOffset{6.0f, -2.0f};

// Ties a basket's item type to the offer that decides whether it is listed and to the delegate
// method that opens it. Both isShopItemAvailable and onButtonPressedShopItem read this table, so a
// type without a row counts as always available and its tap opens no basket.
struct BasketRow {
    Item type;
    SPECIAL_OFFER_ID offer;
    void (IMenuNodeDelegate::*show)();
};

constexpr BasketRow kBaskets[] = {
    {Item::eWelcomeBasket, SPECIAL_OFFER_ID::eWelcome, &IMenuNodeDelegate::showWelcomeBasket},
    {Item::eHeroBasket, SPECIAL_OFFER_ID::eHero, &IMenuNodeDelegate::showHeroBasket},
    {Item::eLoyaltyBasket, SPECIAL_OFFER_ID::eLoyalty, &IMenuNodeDelegate::showLoyaltyBasket},
    {Item::eDreamBasket, SPECIAL_OFFER_ID::eDream, &IMenuNodeDelegate::showDreamBasket},
    {Item::eMountainsBasket, SPECIAL_OFFER_ID::eMountains, &IMenuNodeDelegate::showMountainsBasket},
    {Item::eDesertBasket, SPECIAL_OFFER_ID::eDesert, &IMenuNodeDelegate::showDesertBasket},
    {Item::eSeaBasket, SPECIAL_OFFER_ID::eSea, &IMenuNodeDelegate::showSeaBasket},
    {Item::eCircusBasket, SPECIAL_OFFER_ID::eCircus, &IMenuNodeDelegate::showCircusBasket},
    {Item::eClockworldBasket, SPECIAL_OFFER_ID::eClockworld, &IMenuNodeDelegate::showClockworldBasket},
    {Item::eScienceBasket, SPECIAL_OFFER_ID::eScience, &IMenuNodeDelegate::showScienceBasket},
};

// Null for every type that is not in the table, which callers use to tell baskets from other
// items.
const BasketRow* basketRow(Item type)
{
    const auto* row = std::ranges::find(kBaskets, type, &BasketRow::type);
    return row == std::end(kBaskets) ? nullptr : row;
}

// Goes with configured items, so that a button reused from the pool does not keep an earlier
// offer.
S_CFG_RETENTION_OFFER blankOffer()
{
    S_CFG_RETENTION_OFFER offer;
    offer.id = -1;
    return offer;
}

bool pricesLoaded()
{
    return StoreHelper::getStatus() == EStoreHelperStatus::ePricesLoaded;
}

} // namespace

Dialog_Shop* Dialog_Shop::create(IMenuNodeDelegate* menuDelegate, ITransitionDelegate* transitionDelegate)
{
    return makeDialog<Dialog_Shop>(menuDelegate, transitionDelegate);
}

Dialog_Shop::Dialog_Shop() : Dialog_ScrollingList(E_DIALOG_TYPE::eShop)
{
    // Only the parts shared by all retention offers are set here; createOrUpdateButtons fills in
    // the name and count for each offer just before its button is made.
    _retentionItem.order = kRetentionOrder;
    _retentionItem.iconOffsetX = kRetentionIconOffset.x;
    _retentionItem.iconOffsetY = kRetentionIconOffset.y;
    _retentionItem.nameLocal = "HardShop.ID_TXT_SHOP_BUNDLE_FREE_GIFT";
    _retentionItem.icon = "shop_gift.png";
    _retentionItem.itemId = kRetentionItemId;
    _retentionItem.backgroundGreen = true;
    _retentionItem.type = Item::eRetentionOffer;
}

void Dialog_Shop::initGUI(bool)
{
    Dialog_BasicPopupDuv::initGUI(E_DUV_POPUP_TYPE::eWithCompanion, /*scroll=*/true);
    templateAddCaption(kCaption, kCaptionFontSize, /*translate=*/true);
    _infoLine = AdvancedLabel::create(kInfoFontSize);
    _infoLine->setAlignment(TextHAlignment::eCenter, TextVAlignment::eCenter);
    // Placeholder text, so that the label has a line to measure when updatePositionsAndSizes asks
    // for its height.
    _infoLine->setString("x");
    addChild(_infoLine);
    createOrUpdateButtons();
    const Size size = getContentSize();
    templateAddLoadinNode(kConnecting, {size.width * kConnectingShare.x, size.height * kConnectingShare.y});
    setUpScrollingList();
    updatePositionsAndSizes();
    // Starts the per-frame update, which keeps the buttons running and notices expired offers.
    scheduleUpdate();
}

void Dialog_Shop::updateInfoMessage(int missingDiamonds)
{
    _infoLine->setVisible(missingDiamonds != 0);
    if (missingDiamonds != 0)
        showLackOfDiamonds(missingDiamonds);
}

void Dialog_Shop::showLackOfDiamonds(int missingDiamonds)
{
    // Replaces the "num" element of the translated sentence, in its own size and colour. A count
    // of 1 takes the singular text, 2 or more the plural.
    const S_ADVANCED_LABEL_ELEMENT number{"num", std::to_string(missingDiamonds), kMissingFontSize,
                                          C_COLOR_IMPORTANT_VALUE};
    _infoLine->setString(GameText::getTranslation(missingDiamonds > 1 ? kNoDiamonds : kNoDiamond), {number});
}

bool Dialog_Shop::isShopItemAvailable(E_SHOP_ITEM_TYPE type)
{
    const BasketRow* basket = basketRow(type);
    return !basket || LogicManager::getInstance()->specialOffers->isOfferPeriod(basket->offer);
}

// Rebuilds the list from the current shop variant and the active offers. It clears _buttons, so it
// must not be called from inside a loop over them.
void Dialog_Shop::createOrUpdateButtons()
{
    // The pool takes over the references first, so the buttons survive being removed from the
    // menu. The moved-from entries left in _buttons are null until the clear.
    for (RefPtr<UB_Shop>& button : _buttons)
        _pool[button->buttonType].push_back(std::move(button));
    _buttons.clear();
    _scrollMenu->removeAllChildren();

    for (const S_SHOP_ITEM& item : LogicManager::getInstance()->diamondShop->getCurrentShopVariant().shopItems)
        if (isShopItemAvailable(item.type))
            addAndUpdateButton(item, blankOffer());
    for (const S_CFG_RETENTION_OFFER& offer : LogicManager::getInstance()->retentionOffers->getActiveOffers()) {
        _retentionItem.name = offer.textKey;
        _retentionItem.count = offer.rewardAmount;
        addAndUpdateButton(_retentionItem, offer);
    }
    // Retention offers carry order -1 and so come before items whose order is 0 or higher.
    std::ranges::sort(_buttons, {}, [](const RefPtr<UB_Shop>& button) { return button->shopItem.order; });
}

void Dialog_Shop::addAndUpdateButton(const S_SHOP_ITEM& item, const S_CFG_RETENTION_OFFER& offer)
{
    RefPtr<UB_Shop> button;
    std::vector<RefPtr<UB_Shop>>& spares = _pool[item.type];
    if (!spares.empty()) {
        button = std::move(spares.back());
        spares.pop_back();
    } else {
        button = UB_Shop::createForType(item.type, std::bind_front(&Dialog_Shop::onButtonPressedShopItem, this));
    }
    // A type for which no button can be created is left out of the list.
    if (!button)
        return;
    // A spare basket may have run out in an earlier period.
    button->offerExpired = false;
    button->retentionOffer = offer;
    button->updateWithItem(item);
    _scrollMenu->addChild(button);
    // Must come last, as the move leaves the local pointer empty.
    _buttons.push_back(std::move(button));
}

// Works in two passes: the first finds the largest width, height and right part among the buttons,
// the second gives all of them these measures and stacks them from the top down.
void Dialog_Shop::updatePositionsAndSizes()
{
    float rightPart = 0.0f;
    Size largest;
    for (const RefPtr<UB_Shop>& button : _buttons) {
        button->autoSize(kButtonMargin);
        rightPart = std::max(rightPart, button->getRightPartWidth());
        largest = {std::max(largest.width, widthOf(button)), std::max(largest.height, heightOf(button))};
    }
    for (const RefPtr<UB_Shop>& button : _buttons)
        button->setContentSize(largest);

    const Size window = Director::getInstance()->getWinSize();
    float scale = 1.0f;
    // Buttons too wide for the window are shrunk in proportion, and largest holds the scaled size
    // from here on. With 300 available and a width of 400 the scale is 0.75, so a height of 100
    // counts as 75 below.
    if (largest.width > window.width - kWindowSideRoom) {
        scale = (window.width - kWindowSideRoom) / largest.width;
        largest = largest * scale;
    }

    const auto count = static_cast<float>(_buttons.size());
    const float height =
        count * largest.height + heightOf(_infoLine) + count * kIn + heightOf(_caption.get()) + 2 * kEdge;
    templateFitDialogSize({largest.width + kEdge + 2 * kGlow, std::min(height, kMaxWindowShare * window.height)});
    templatePositionNode(_caption.get(), E_CORNER::eMiddleTop, kIn);
    // Half of the gap lies between the two.
    GlobalMethods::positionNodeSnapToNodeCenter(_infoLine, _caption.get(), E_SIDE::eBelow, kIn);

    // The label is centred on its position, so half its height leads to its lower edge: at y 200
    // with a height of 20 the list starts below 190.
    const float infoBottom = _infoLine->getPositionY() - heightOf(_infoLine) / 2;
    fitListBelow(infoBottom, kEdge, count * (largest.height + kIn));

    const Node* previous = nullptr;
    for (const RefPtr<UB_Shop>& button : _buttons) {
        button->setRightPartWidth(rightPart);
        button->setScale(scale);
        if (previous)
            button->setPosition(GlobalMethods::positionNextInColumn(previous, button, /*gap=*/0.0f));
        else
            button->setPosition(
                {largest.width / 2 + kIn + kGlow, _scrollLayer->getVirtualSize().height - heightOf(button) / 2});
        previous = button;
    }
}

void Dialog_Shop::onButtonPressedShopItem(Ref* sender)
{
    GlobalMethods::soundButton();
    const auto* button = dynamic_cast<UB_Shop*>(sender);
    if (!button)
        return;
    const E_SHOP_ITEM_TYPE type = button->shopItem.type;
    // Packs go straight to the store and are handled before the delegate check, so buying one
    // needs no menu delegate.
    if (type == Item::eDiamondPack) {
        StoreHelper::buyItem(button->shopItem.itemId);
        return;
    }
    if (!_menuDelegate)
        return;
    if (type == Item::eRetentionOffer)
        _menuDelegate->showClaimOffer(button->retentionOffer);
    else if (const BasketRow* basket = basketRow(type))
        (_menuDelegate->*basket->show)();
}

void Dialog_Shop::onBeforeShow(Node* node)
{
    Dialog_ScrollingList::onBeforeShow(node);
    // Asks the store only when it has no prices; in any other state a request is not repeated.
    if (StoreHelper::getStatus() == EStoreHelperStatus::eNoPrices)
        StoreHelper::init();
    // A hidden menu also serves as the sign that prices are still awaited: onStoreItemsUpdated
    // reveals the list only while it is hidden.
    _scrollMenu->setVisible(pricesLoaded());
    createOrUpdateButtons();
    updatePositionsAndSizes();
    showConnecting(!pricesLoaded(), /*animated=*/false);
    // Each showing gets its full number of retries.
    _storeRetries = 0;
    for (const RefPtr<UB_Shop>& button : _buttons)
        button->onBeforeShow();
    _subscription.listen();
}

void Dialog_Shop::onAfterHide(Node* node)
{
    _subscription.reset();
    Dialog_BasicPopupDuv::onAfterHide(node);
    _scrollMenu->setVisible(true);
    showConnecting(/*show=*/false, /*animated=*/false);
    for (const RefPtr<UB_Shop>& button : _buttons)
        button->onAfterHide();
}

void Dialog_Shop::update(float deltaSeconds)
{
    bool expired = false;
    for (const RefPtr<UB_Shop>& button : _buttons) {
        button->update(deltaSeconds);
        // The button is updated in a statement of its own, so the rest still advance after one has
        // expired. The rebuild waits until the loop is over because it empties _buttons.
        expired = expired || button->offerExpired;
    }
    if (!expired)
        return;
    createOrUpdateButtons();
    updatePositionsAndSizes();
}

void Dialog_Shop::onStoreItemsUpdated(Notification*)
{
    // Prices are refreshed on every notification, but the fade runs only the first time, when the
    // list was still hidden.
    for (const RefPtr<UB_Shop>& button : _buttons)
        button->updatePrice();
    if (getIsActive() && !_scrollMenu->isVisible())
        showList();
}

void Dialog_Shop::showList()
{
    showConnecting(/*show=*/false, /*animated=*/true);
    _scrollMenu->setVisible(true);
    // The price texts have just changed, so the buttons are measured again before they appear.
    updatePositionsAndSizes();
    _scrollMenu->setOpacity(kTransparent);
    _scrollMenu->runAction(FadeIn::create(kListFadeSeconds));
}

void Dialog_Shop::onStoreItemsUpdateFailed(Notification*)
{
    // Counted before the comparison: failures 1 and 2 each schedule another attempt, and failure 3
    // exceeds the limit of 2 and goes to the delegate.
    ++_storeRetries;
    if (!getIsActive() || StoreHelper::getStatus() != EStoreHelperStatus::eNoPrices)
        return;
    if (_storeRetries > kStoreRetries) {
        if (_menuDelegate)
            _menuDelegate->onStoreItemsUpdateFailed();
        return;
    }
    scheduleOnce(
        [](float) {
            // The status is checked again because it may have changed during the delay.
            if (StoreHelper::getStatus() == EStoreHelperStatus::eNoPrices)
                StoreHelper::init();
        },
        kStoreRetrySeconds, kStoreRetryKey);
}

bool Dialog_Shop::updateShopping(bool busy)
{
    // When the base class refuses the change, buttons and overlay stay as they are. Otherwise the
    // buttons are locked for as long as the purchase runs, with the connecting overlay shown
    // meanwhile.
    if (!Dialog_BasicPopupDuv::updateShopping(busy))
        return false;
    for (const RefPtr<UB_Shop>& button : _buttons)
        button->setEnabled(!busy);
    showConnecting(busy, /*animated=*/true);
    return true;
}

} // namespace game
