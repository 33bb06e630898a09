/*
 * Exercises the diamond shop against a sandboxed store: buying, asking for prices again after
 * failures, the line on missing diamonds, and the timed offers in the list. Tests call begin() to
 * load the prices, openShop() to show the dialog, then set the store's next answer, tap, and wait
 * for that answer before they check. Purchases are recognised by the "buyItem" call that reaches
 * the device, and their effect by the user's diamonds. A second suite photographs the shop at each
 * window height, with a store and without one.
 */
#include "core/device/GlobalSettings.h"
#include "core/events/NotificationHelper.h"
#include "core/text/GameText.h"
#include "dialogs/shop/Dialog_Shop.h"
#include "dialogs/shop/WelcomeOffer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/shop/UB_Shop.h"
#include "gui/scrolling/ScrollZoomLayer.h"
#include "gui/text/AdvancedLabel.h"
#include "online/services/StoreHelper.h"
#include "rules/LogicManager.h"
#include "rules/RuleAccess.h"
#include "rules/economy/Logic_DiamondShop.h"
#include "rules/offers/Logic_SpecialOffers.h"
#include "support/JavaDevice.h"
#include "support/JavaSandbox.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace game {
namespace {

using namespace engine;
using namespace support;
using namespace std::chrono_literals;
using testing::Contains;
using testing::IsEmpty;

// The pause in seconds before the shop asks a store that failed again. The tests move time on by
// exactly this much for each retry.
constexpr float kStoreRetrySeconds = 5.0f;

class ShopDialogTest : public ScreenTest {
protected:
    // The outcome must be set before init() asks for the prices, and the answer awaited, or the
    // shop would open without a price list.
    void begin()
    {
        start();
        setSandboxOutcome("prices", SandboxOutcome::eSucceed);
        StoreHelper::init();
        awaitSandbox();
    }

    // Gives null if the stack has no shop dialog. The message is set before the dialog is shown,
    // and 0 missing diamonds hides it.
    Dialog_Shop* openShop(int missingDiamonds = 0)
    {
        auto* shop = dynamic_cast<Dialog_Shop*>(stack().getDialog(E_DIALOG_TYPE::eShop));
        if (!shop)
            return nullptr;
        shop->updateInfoMessage(missingDiamonds);
        stack().showDialog(shop);
        settle();
        return shop;
    }

    // Gives the first diamond pack in list order, or null if there is none. The shop's list still
    // owns the button.
    static UB_Shop* firstPack(const Dialog_Shop& shop)
    {
        const auto& buttons = shop.getButtons();
        const auto pack = std::ranges::find(buttons, E_SHOP_ITEM_TYPE::eDiamondPack,
                                            [](const RefPtr<UB_Shop>& button) { return button->buttonType; });
        return pack == buttons.end() ? nullptr : pack->get();
    }

    /// Closes a message that the scene put over the shop.
    void dismissMessageOver(const Dialog_Shop* shop)
    {
        // Does nothing when the shop itself is on top or no dialog is open. Only one message is
        // closed, the topmost.
        if (Dialog_BasicPopupDuv* top = stack().getCurrentDialog(); top && top != shop) {
            top->closeDialog();
            settle();
        }
    }

    static long countBaskets(const Dialog_Shop& shop)
    {
        return std::ranges::count_if(shop.getButtons(), [](const RefPtr<UB_Shop>& button) {
            return button->buttonType == E_SHOP_ITEM_TYPE::eWelcomeBasket;
        });
    }
};

TEST_F(ShopDialogTest, APackIsBoughtOnlyWhenTheStoreSucceeds)
{
    begin();
    Dialog_Shop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(stack().getCurrentDialog(), shop);
    UB_Shop* pack = firstPack(*shop);
    ASSERT_NE(pack, nullptr);
    EXPECT_THAT(pack->priceLabel->getString(), testing::Not(IsEmpty()));

    // The successful purchase comes last, after the cancelled and the failed one, so it also shows
    // that neither of them left the shop or the button blocked.
    const struct {
        SandboxOutcome outcome;
        bool credited;
    } cases[] = {{SandboxOutcome::eCancel, false}, {SandboxOutcome::eFail, false}, {SandboxOutcome::eSucceed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Read anew in each round, so the comparison covers this purchase alone.
        const int diamonds = userData().getHardCurrency();
        setSandboxOutcome("purchase", c.outcome);
        // The result is thrown away on purpose, which leaves only the calls of the coming tap for
        // the check below.
        takeDeviceCalls();
        tap(pack);
        awaitSandbox();
        settle();
        EXPECT_THAT(takeDeviceCalls(), Contains("buyItem(" + pack->shopItem.itemId + ")"));
        dismissMessageOver(shop);
        // The shop stays open and usable whatever the store said.
        EXPECT_EQ(stack().getCurrentDialog(), shop);
        EXPECT_FALSE(shop->isShopping());
        EXPECT_TRUE(pack->isEnabled());
        // Tests whether diamonds were added, not how many.
        EXPECT_EQ(userData().getHardCurrency() > diamonds, c.credited);
    }
}

TEST_F(ShopDialogTest, FailedPricesAreAskedForTwiceMoreThenReported)
{
    begin();
    setSandboxOutcome("prices", SandboxOutcome::eFail);
    // The store forgets its prices, as after a failed start.
    StoreHelper::onPricesUpdateFailed();
    settle();

    Dialog_Shop* shop = nullptr;
    // The first round ends by closing the shop and the second opens it again, which shows that the
    // count of requests starts over. The second round leaves the shop open for the late prices
    // further down.
    for (int round = 0; round < 2; ++round) {
        shop = openShop();
        ASSERT_NE(shop, nullptr);
        SCOPED_TRACE(round);
        // Showing asked the store once.
        awaitSandbox();
        // The count includes the request made on showing. It runs 1, then 2 and 3 after five
        // seconds each, and the third failure brings up the message.
        EXPECT_EQ(shop->getStoreRetries(), 1);
        // The buttons already exist without prices, but the node that holds them stays hidden.
        for (const RefPtr<UB_Shop>& button : shop->getButtons())
            EXPECT_FALSE(button->getParent()->isVisible());

        // Each retry really asks again: only a new request brings a new failure.
        advance(kStoreRetrySeconds);
        awaitSandbox();
        EXPECT_EQ(shop->getStoreRetries(), 2);
        EXPECT_EQ(stack().getCurrentDialog(), shop);
        advance(kStoreRetrySeconds);
        awaitSandbox();
        settle();
        EXPECT_EQ(shop->getStoreRetries(), 3);
        // After the third failure a message lies over the shop, so the shop is no longer the
        // current dialog.
        EXPECT_NE(stack().getCurrentDialog(), shop);
        dismissMessageOver(shop);
        ASSERT_EQ(stack().getCurrentDialog(), shop);

        // Shown again from under the message, the shop starts over with one request.
        awaitSandbox();
        EXPECT_EQ(shop->getStoreRetries(), 1);

        if (round == 0) {
            shop->closeDialog();
            settle();
        }
    }

    // Prices that come late still bring the list in.
    ASSERT_EQ(stack().getCurrentDialog(), shop);
    // From here on the shop is not opened again: the prices arrive while it is showing and must
    // make the list visible by themselves.
    setSandboxOutcome("prices", SandboxOutcome::eSucceed);
    StoreHelper::init();
    awaitSandbox();
    settle();
    ASSERT_FALSE(shop->getButtons().empty());
    EXPECT_TRUE(shop->getButtons().front()->getParent()->isVisible());
    EXPECT_THAT(firstPack(*shop)->priceLabel->getString(), testing::Not(IsEmpty()));
}

TEST_F(ShopDialogTest, TheInfoLineNamesTheMissingDiamonds)
{
    begin();
    // Nothing missing hides the line, and one diamond has a wording of its own apart from the one
    // for several.
    const struct {
        int missing;
        bool shown;
        const char* key;
    } cases[] = {{0, false, ""},
                 {1, true, "Various.ID_TXT_MINPOP_BODY_NO_DIAMOND_2"},
                 {7, true, "Various.ID_TXT_MINPOP_BODY_NO_DIAMONDS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        Dialog_Shop* shop = openShop(c.missing);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getInfoLine()->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(shop->getInfoLine()->getString(), GameText::getTranslation(c.key));
            // The label's string equals the translation itself, so the number is looked for among
            // its single items. With 7 missing, one item has to read exactly "7".
            const auto& words = shop->getInfoLine()->getItems();
            EXPECT_TRUE(std::ranges::any_of(
                words, [&](const auto& word) { return word->getString() == std::to_string(c.missing); }));
        }
        shop->closeDialog();
        settle();
    }
}

TEST_F(ShopDialogTest, ABasketLeavesTheListWhenItsPeriodEnds)
{
    begin();
    // Comes before the shop is opened, so that the basket is in the list from the start.
    startWelcomeOffer();
    Dialog_Shop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(countBaskets(*shop), 1);
    const auto basket = std::ranges::find(shop->getButtons(), E_SHOP_ITEM_TYPE::eWelcomeBasket,
                                          [](const RefPtr<UB_Shop>& button) { return button->buttonType; });
    // This reference keeps the button alive after the list has dropped it, so it can be examined
    // and compared further down.
    const RefPtr<UB_Shop> expired = *basket;

    const std::time_t left = LogicManager::getInstance()->specialOffers->getOffersTimer(SPECIAL_OFFER_ID::eWelcome);
    // One second past the end of the period. The 1.1 seconds that follow give the open shop time
    // to notice.
    advanceClock(std::chrono::seconds(left + 1));
    advance(1.1f);
    EXPECT_EQ(countBaskets(*shop), 0);
    EXPECT_TRUE(expired->offerExpired);

    // The spare basket button, when it is used again, starts fresh.
    const auto& items = LogicManager::getInstance()->diamondShop->getCurrentShopVariant().shopItems;
    const auto item = std::ranges::find(items, E_SHOP_ITEM_TYPE::eWelcomeBasket, &S_SHOP_ITEM::type);
    ASSERT_NE(item, items.end());
    shop->addAndUpdateButton(*item, {});
    // The same object has come back, so its expired mark must have been cleared for the new use.
    ASSERT_EQ(shop->getButtons().back().get(), expired.get());
    EXPECT_FALSE(expired->offerExpired);
}

TEST_F(ShopDialogTest, ABasketOpensItsOwnDialog)
{
    begin();
    startWelcomeOffer();
    Dialog_Shop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const auto& buttons = shop->getButtons();
    const auto basket = std::ranges::find(buttons, E_SHOP_ITEM_TYPE::eWelcomeBasket,
                                          [](const RefPtr<UB_Shop>& button) { return button->buttonType; });
    ASSERT_NE(basket, buttons.end());
    // Empties the record first, so that the check at the end speaks only of the tap on the basket.
    takeDeviceCalls();
    tap(basket->get());
    settle();
    ASSERT_NE(stack().getCurrentDialog(), nullptr);
    EXPECT_EQ(stack().getCurrentDialog()->getDialogType(), E_DIALOG_TYPE::eWelcomeBasket);
    // Tapping the basket leads to its dialog and must not start a purchase on the way.
    EXPECT_THAT(takeDeviceCalls(), testing::Not(Contains(testing::HasSubstr("buyItem"))));
}

TEST_F(ShopDialogTest, ADueRetentionOfferComesFirstAndOpensItsClaim)
{
    begin();
    // Every configured offer is due by then.
    advanceClock(std::chrono::hours(24 * 60));
    Dialog_Shop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->getButtons().empty());
    UB_Shop* offer = shop->getButtons().front();
    ASSERT_EQ(offer->buttonType, E_SHOP_ITEM_TYPE::eRetentionOffer);
    EXPECT_GE(offer->retentionOffer.id, 0);
    // The button shows as many diamonds as the offer gives, and not the count of an ordinary pack.
    EXPECT_EQ(offer->shopItem.count, offer->retentionOffer.rewardAmount);
    tap(offer);
    settle();
    ASSERT_NE(stack().getCurrentDialog(), nullptr);
    EXPECT_EQ(stack().getCurrentDialog()->getDialogType(), E_DIALOG_TYPE::eClaimShopOffer);
}

TEST_F(ShopDialogTest, ADragScrollsTheListAndBuysNothing)
{
    // The window is set before the game starts and the shop is laid out.
    setWindowForHeight(kDesktopWindowHeight);
    begin();
    Dialog_Shop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    UB_Shop* pack = firstPack(*shop);
    ASSERT_NE(pack, nullptr);
    takeDeviceCalls();
    const Vec2 from = centerOf(pack);
    // Starts on a pack and moves by 40, so the press must be taken as a scroll and not as a tap on
    // that pack.
    drag(from, from + Vec2{0.0f, 40.0f});
    awaitSandbox();
    settle();
    EXPECT_THAT(takeDeviceCalls(), testing::Not(Contains(testing::HasSubstr("buyItem"))));
    EXPECT_EQ(stack().getCurrentDialog(), shop);
}

/// The shop at each window height.
class ShopLooksTest : public LooksTest<ShopDialogTest> {
protected:
    void SetUp() override
    {
        LooksTest::SetUp();
        begin();
    }
};

TEST_P(ShopLooksTest, TheShopIsClearAndWorded)
{
    startWelcomeOffer();
    // With 12 missing, the photograph shows the information line together with the welcome basket.
    openShop(/*missingDiamonds=*/12);
    photographNow("shop");
}

TEST_P(ShopLooksTest, WithoutAStoreTheShopWaitsBehindItsOverlay)
{
    GlobalSettings::getInstance()->storeFeature = false;
    // begin() has already loaded prices, so the status has to be set back by hand to reach the
    // state of a shop without them.
    StoreHelper::setStatus(EStoreHelperStatus::eNoPrices);
    Dialog_Shop* shop = openShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->getButtons().empty());
    EXPECT_FALSE(shop->getButtons().front()->getParent()->isVisible());
    // No store is asked, so no answer ever brings the list in.
    advance(2 * kStoreRetrySeconds);
    EXPECT_EQ(stack().getCurrentDialog(), shop);
    EXPECT_FALSE(shop->getButtons().front()->getParent()->isVisible());
    photographNow("shop-no-store");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopLooksTest, everyWindowHeight());

} // namespace
} // namespace game
