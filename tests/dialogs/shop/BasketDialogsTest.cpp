/*
 * Runs the basket offer dialogs inside a started game, with device calls recorded and the store's
 * answers coming from a sandbox. The first tests hold the ten baskets against the configuration:
 * that each dialog is tied to its own record, and that the value it claims fits its price. The
 * next ones follow a basket through its life on the dialog stack, where the offer's timer decides
 * whether it stays open and the store's status whether it can sell. The parameterized tests repeat
 * the visual checks at each window height. Apart from those, which get it from their set-up, each
 * test must call begin() before it touches the game.
 */
#include "animations/effects/EffectSkeletons.h"
#include "core/device/GlobalSettings.h"
#include "core/events/NotificationHelper.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/ShopConfig.h"
#include "dialogs/shop/Dialog_OfferBasket.h"
#include "dialogs/shop/WelcomeOffer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "gui/NodeLayout.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Value.h"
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
#include <ranges>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using namespace std::chrono_literals;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class BasketProbe : public ProbeScreen {
public:
    void showAllowNotify() override { notes.emplace_back("allow notify"); }
};

class BasketDialogsTest : public ScreenTest {
protected:
    // Called by each plain test rather than from a SetUp; basketProbe stays null until it has run.
    void begin()
    {
        startGame();
        basketProbe = enterProbe<BasketProbe>();
        GlobalSettings::getInstance()->serverOptIn = true;
    }

    // Waits for the sandbox after starting the store, so that a status set by a test afterwards is
    // not overtaken by a late answer.
    static void loadPrices()
    {
        StoreHelper::init();
        awaitSandbox();
    }

    // Shows the dialog before casting it, so a null result means a dialog of another class, which
    // is on the stack all the same.
    Dialog_OfferBasket* openBasket(E_DIALOG_TYPE type) const
    {
        Dialog_BasicPopupDuv* dialog = stack().getDialog(type);
        stack().showDialog(dialog);
        return dynamic_cast<Dialog_OfferBasket*>(dialog);
    }

    // Counts the calls that contain the part anywhere in their text; a call that holds it twice
    // still counts once.
    static long countCalls(const std::vector<std::string>& calls, const std::string& part)
    {
        return std::ranges::count_if(calls, [&](const std::string& call) { return call.find(part) != call.npos; });
    }

    BasketProbe* basketProbe = nullptr;
};

// The baskets are only fetched here and never shown, so what is checked, the Impression call
// included, must already be in place when getDialog() returns.
TEST_F(BasketDialogsTest, EachBasketShowsItsOwnOffer)
{
    begin();
    using enum E_DIALOG_TYPE;
    const struct {
        E_DIALOG_TYPE type;
        SPECIAL_OFFER_ID offer;
        const char* picture;
        // A pointer to the getter lets one loop ask the configuration for a different record in
        // each case.
        const S_CFG_SPECIALOFFER& (Data_GameConfig::*record)() const;
    } cases[] = {
        {eWelcomeBasket, SPECIAL_OFFER_ID::eWelcome, "WelcomeBasket.png", &Data_GameConfig::getWelcomeBasket},
        {eDreamBasket, SPECIAL_OFFER_ID::eDream, "DreamBasket.png", &Data_GameConfig::getDreamBasket},
        {eHeroBasket, SPECIAL_OFFER_ID::eHero, "HeroBasket.png", &Data_GameConfig::getHeroBasket},
        {eLoyaltyBasket, SPECIAL_OFFER_ID::eLoyalty, "LoyaltyBasket.png", &Data_GameConfig::getLoyaltyBasket},
        {eMountainsBasket, SPECIAL_OFFER_ID::eMountains, "MountainsBasket.png", &Data_GameConfig::getMountainsBasket},
        {eDesertBasket, SPECIAL_OFFER_ID::eDesert, "DesertBasket.png", &Data_GameConfig::getDesertBasket},
        {eSeaBasket, SPECIAL_OFFER_ID::eSea, "SeaBasket.png", &Data_GameConfig::getSeaBasket},
        {eCircusBasket, SPECIAL_OFFER_ID::eCircus, "CircusBasket.png", &Data_GameConfig::getCircusBasket},
        {eClockworldBasket, SPECIAL_OFFER_ID::eClockworld, "ClockworldBasket.png",
         &Data_GameConfig::getClockworldBasket},
        {eScienceBasket, SPECIAL_OFFER_ID::eScience, "ScienceBasket.png", &Data_GameConfig::getScienceBasket},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        // Empties the record of device calls, so that the single Impression counted below belongs
        // to this basket and not to the one before.
        takeDeviceCalls();
        auto* basket = dynamic_cast<Dialog_OfferBasket*>(stack().getDialog(c.type));
        ASSERT_NE(basket, nullptr);
        EXPECT_EQ(basket->getDialogType(), c.type);
        EXPECT_EQ(basket->getOfferId(), c.offer);
        // Compares addresses, not contents: the dialog has to refer to the configuration's own
        // record, and an equal copy would fail.
        EXPECT_EQ(&basket->getOffer(), &(Data_GameConfig::getInstance()->*c.record)());
        EXPECT_EQ(countCalls(takeDeviceCalls(), "interaction_type=Impression"), 1);

        const SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(c.picture);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(basket->getPicture()->getSpriteFrame(), frame);
        // The picture takes six tenths of the dialog's width. For a dialog 600 wide, anything from
        // 359.5 to 360.5 passes.
        EXPECT_NEAR(widthOf(basket->getPicture()), 0.6f * widthOf(basket), 0.5f);

        std::string words;
        // The value line is made of several labels, so their texts are joined before the number is
        // looked for. A leftover "ID_TXT" would be a translation key shown in place of its text.
        for (const Label* item : basket->getValueLabel()->getItems())
            words += item->getString();
        EXPECT_THAT(words, HasSubstr(std::to_string(basket->getOffer().value)));
        EXPECT_THAT(words, Not(HasSubstr("ID_TXT")));
    }
}

/// What the reward costs in diamonds where the shop sells it cheapest: gold and tokens at the exchange's rates, and
/// boosters in their best offer.
float inDiamonds(const S_MAGIC_BOX_REWARD& reward)
{
    const S_CFG_EXCHANGE_AND_CURRENCY& rates = Data_GameConfig::getInstance()->getCFGExchangeAndCurrency();
    // Price of one piece in diamonds. A price in hard currency wins; otherwise the soft price is
    // converted. At a rate of 0.01, five pieces for 4000 gold cost 40 diamonds, or 8 each, which
    // beats three for 30 diamonds at 10 each. The offer's amount must not be zero.
    const auto boosterPrice = [&](const S_SHOP_BONUS_ITEM& offer) {
        const float diamonds = offer.costHard > 0 ? static_cast<float>(offer.costHard)
                                                  : static_cast<float>(offer.costSoft) * rates.SoftToHardExchange;
        return diamonds / static_cast<float>(offer.amount);
    };
    const float amount = static_cast<float>(reward.amount);
    switch (reward.type) {
    case E_MAGIC_BOX_REWARD::eDiamonds: return amount;
    case E_MAGIC_BOX_REWARD::eGold: return amount * rates.SoftToHardExchange;
    // Tokens have no direct rate to diamonds, so they go through gold: 2 tokens at 500 gold each
    // and a rate of 0.01 make 10 diamonds.
    case E_MAGIC_BOX_REWARD::eTokens: return amount * rates.RareCurrencyCostInSoft * rates.SoftToHardExchange;
    case E_MAGIC_BOX_REWARD::eHammer:
    case E_MAGIC_BOX_REWARD::eSpawnPower:
        // Takes the lowest price per piece over the whole list, so both boosters are valued alike.
        // The list must not be empty, as std::ranges::min needs at least one element.
        return amount * std::ranges::min(Data_GameConfig::getInstance()->getArrShopBonusItems() |
                                         std::views::transform(boosterPrice));
    // GoogleTest's fatal assertions need a function returning void, so this records a failure and
    // goes on with 0. A new reward type in a basket needs its own case above.
    default: ADD_FAILURE() << "no shop price for reward " << static_cast<int>(reward.type); return 0.0f;
    }
}

// The value must be the basket's worth divided by its price, rounded down. If the smallest pack
// sells 100 diamonds for 1 dollar, a basket worth 1500 diamonds is worth 15 dollars; at a price of
// 4 that is 3.75 times, so only a value of 3 passes.
TEST_F(BasketDialogsTest, EveryBasketHoldsAsManyTimesItsPriceAsItsValueLineSays)
{
    begin();
    const auto& items = LogicManager::getInstance()->diamondShop->getCurrentShopVariant().shopItems;
    std::vector<S_SHOP_ITEM> packs;
    // The shop's list holds the baskets' own items too, which are looked up in it below, so the
    // diamond packs are picked out by type. The check that follows guards std::ranges::min against
    // an empty range.
    std::ranges::copy_if(items, std::back_inserter(packs),
                         [](const S_SHOP_ITEM& item) { return item.type == E_SHOP_ITEM_TYPE::eDiamondPack; });
    ASSERT_FALSE(packs.empty());
    // A diamond as dear as the smallest pack sells it.
    const S_SHOP_ITEM smallest = std::ranges::min(packs, {}, &S_SHOP_ITEM::count);
    const float dollarsForADiamond = smallest.priceInUSD / static_cast<float>(smallest.count);
    const Data_GameConfig& config = *Data_GameConfig::getInstance();
    for (const S_CFG_SPECIALOFFER* basket :
         {&config.getWelcomeBasket(), &config.getDreamBasket(), &config.getHeroBasket(), &config.getLoyaltyBasket(),
          &config.getMountainsBasket(), &config.getDesertBasket(), &config.getSeaBasket(), &config.getCircusBasket(),
          &config.getClockworldBasket(), &config.getScienceBasket()}) {
        SCOPED_TRACE(basket->currencyPack);
        const auto item = std::ranges::find(items, basket->currencyPack, &S_SHOP_ITEM::itemId);
        // Has to stop the test here, because the item's price is read through this iterator
        // further down.
        ASSERT_NE(item, items.end());
        float diamonds = 0.0f;
        for (const S_MAGIC_BOX_REWARD& reward : basket->rewards)
            diamonds += inDiamonds(reward);
        const float timesItsPrice = diamonds * dollarsForADiamond / item->priceInUSD;
        EXPECT_GE(basket->value, 1);
        // Equality is allowed on this side only: a basket worth exactly 3 times its price must say
        // 3, since 2 would fail the next check.
        EXPECT_LE(static_cast<float>(basket->value), timesItsPrice);
        // The line names the whole times, not fewer.
        EXPECT_GT(static_cast<float>(basket->value + 1), timesItsPrice);
    }
}

// The hero offer is never started, so its basket opens with no time left. The label and the stack
// are checked before settle(), because the first tick that settle() lets through closes the
// dialog.
TEST_F(BasketDialogsTest, ABasketOutOfItsPeriodShowsNoTimeAndClosesOnItsFirstTick)
{
    begin();
    Dialog_OfferBasket* basket = openBasket(E_DIALOG_TYPE::eHeroBasket);
    ASSERT_NE(basket, nullptr);
    EXPECT_EQ(basket->getTimerLabel()->getString(), GlobalMethods::convertTimeToDisplayString(0));
    EXPECT_EQ(stack().getCurrentDialog(), basket);
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
}

// One basket goes through three stages without being reopened: waiting for prices, a cancelled
// purchase, and a successful one. Each stage relies on the state the previous one left.
TEST_F(BasketDialogsTest, ARunningBasketWaitsForItsPriceSellsAndCloses)
{
    begin();
    startWelcomeOffer();
    loadPrices();
    // As though they had not yet come.
    StoreHelper::setStatus(EStoreHelperStatus::eNoPrices);
    const int diamonds = userData().getHardCurrency();
    Dialog_OfferBasket* basket = openBasket(E_DIALOG_TYPE::eWelcomeBasket);
    ASSERT_NE(basket, nullptr);
    settle();
    ASSERT_EQ(stack().getCurrentDialog(), basket);
    // Read after the label was written, so it can be a second behind it: a label written with 3600
    // seconds left is still right when the timer says 3599.
    const std::time_t left = LogicManager::getInstance()->specialOffers->getOffersTimer(SPECIAL_OFFER_ID::eWelcome);
    // The label was written at the last whole second.
    EXPECT_THAT(basket->getTimerLabel()->getString(), AnyOf(GlobalMethods::convertTimeToDisplayString(left),
                                                            GlobalMethods::convertTimeToDisplayString(left + 1)));

    EXPECT_FALSE(basket->getMenu()->isVisible());
    // The status is changed before the notification goes out, so that whatever reacts to it
    // already finds the prices loaded.
    StoreHelper::setStatus(EStoreHelperStatus::ePricesLoaded);
    NotificationHelper::getInstance()->onStoreItemsUpdated();
    settle();
    EXPECT_TRUE(basket->getMenu()->isVisible());
    EXPECT_THAT(basket->getBuyButton()->valueLabel->getString(), Not(IsEmpty()));

    // A cancelled purchase leaves the basket on sale and its button usable.
    setSandboxOutcome("purchase", SandboxOutcome::eCancel);
    // Drops the calls made while the basket opened, so that the count below covers this tap alone.
    takeDeviceCalls();
    tap(basket->getBuyButton());
    awaitSandbox();
    settle();
    EXPECT_EQ(countCalls(takeDeviceCalls(), "interaction_type=Buy"), 1);
    // Above it, the scene may say why the store refused.
    if (Dialog_BasicPopupDuv* message = stack().getCurrentDialog(); message != basket && message) {
        // Closes whatever lies over the basket, so that the basket is on top again for the checks
        // and the second tap.
        message->closeDialog();
        settle();
    }
    EXPECT_EQ(stack().getCurrentDialog(), basket);
    EXPECT_FALSE(basket->isShopping());
    EXPECT_TRUE(basket->getBuyButton()->isEnabled());
    EXPECT_EQ(userData().getHardCurrency(), diamonds);

    setSandboxOutcome("purchase", SandboxOutcome::eSucceed);
    tap(basket->getBuyButton());
    awaitSandbox();
    settle();
    // One again, not two: the earlier takeDeviceCalls() already removed the call from the
    // cancelled attempt.
    EXPECT_EQ(countCalls(takeDeviceCalls(), "interaction_type=Buy"), 1);
    EXPECT_GT(userData().getHardCurrency(), diamonds);
    // Asks only that the basket is gone, since another dialog may have taken its place after the
    // sale.
    EXPECT_NE(stack().getCurrentDialog(), basket);
    EXPECT_THAT(basketProbe->notes, Contains("allow notify"));
}

TEST_F(BasketDialogsTest, ABasketClosesWhenItsPeriodEndsWhileItIsOpen)
{
    begin();
    startWelcomeOffer();
    Dialog_OfferBasket* basket = openBasket(E_DIALOG_TYPE::eWelcomeBasket);
    settle();
    ASSERT_EQ(stack().getCurrentDialog(), basket);
    // The clock is moved in two jumps around the end of the period. With 3600 seconds left, the
    // first skips 3598, and the tick that follows must still find the offer running; the second
    // passes the end, and the next tick closes the basket. The 1.1 seconds are there to let a
    // one-second tick happen.
    const std::time_t left = LogicManager::getInstance()->specialOffers->getOffersTimer(SPECIAL_OFFER_ID::eWelcome);
    advanceClock(std::chrono::seconds(left - 2));
    advance(1.1f);
    EXPECT_EQ(stack().getCurrentDialog(), basket);
    advanceClock(2s);
    advance(1.1f);
    settle();
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);
}

/// The baskets at each window height.
class BasketLooksTest : public LooksTest<BasketDialogsTest> {
protected:
    void SetUp() override
    {
        // The base's set-up runs before begin() starts the game. Tests of this class therefore
        // don't call begin() themselves.
        LooksTest::SetUp();
        begin();
    }
};

TEST_P(BasketLooksTest, BasketsAreClearAndWorded)
{
    // A player far on the map is offered baskets until three run at once.
    constexpr int kFarLevel = 300;
    passMainLevelsBefore(kFarLevel);
    // The call in the condition does the work: each true means another offer was started, and the
    // loop ends when no more can be.
    while (LogicManager::getInstance()->specialOffers->checkOffers(nullptr)) {
    }
    loadPrices();

    const struct {
        SPECIAL_OFFER_ID offer;
        E_DIALOG_TYPE dialog;
        const char* name;
    } baskets[] = {
        {SPECIAL_OFFER_ID::eWelcome, E_DIALOG_TYPE::eWelcomeBasket, "welcome"},
        {SPECIAL_OFFER_ID::eDream, E_DIALOG_TYPE::eDreamBasket, "dream"},
        {SPECIAL_OFFER_ID::eHero, E_DIALOG_TYPE::eHeroBasket, "hero"},
        {SPECIAL_OFFER_ID::eLoyalty, E_DIALOG_TYPE::eLoyaltyBasket, "loyalty"},
        {SPECIAL_OFFER_ID::eMountains, E_DIALOG_TYPE::eMountainsBasket, "mountains"},
        {SPECIAL_OFFER_ID::eDesert, E_DIALOG_TYPE::eDesertBasket, "desert"},
        {SPECIAL_OFFER_ID::eSea, E_DIALOG_TYPE::eSeaBasket, "sea"},
        {SPECIAL_OFFER_ID::eCircus, E_DIALOG_TYPE::eCircusBasket, "circus"},
        {SPECIAL_OFFER_ID::eClockworld, E_DIALOG_TYPE::eClockworldBasket, "clockworld"},
        {SPECIAL_OFFER_ID::eScience, E_DIALOG_TYPE::eScienceBasket, "science"},
    };
    int shown = 0;
    for (const auto& basket : baskets) {
        // Which offers run is left to the game, so the table lists all ten and the others are
        // skipped. A basket out of its period would close during settle() and fail the check
        // below.
        if (!LogicManager::getInstance()->specialOffers->isOfferPeriod(basket.offer))
            continue;
        SCOPED_TRACE(basket.name);
        Dialog_OfferBasket* dialog = openBasket(basket.dialog);
        settle();
        ASSERT_EQ(stack().getCurrentDialog(), dialog);
        saveScreenshot(std::string("basket-") + basket.name + "-" + std::to_string(GetParam()));
        dialog->closeDialog();
        settle();
        ++shown;
    }
    // Without this count the loop would pass even if no basket had been running.
    EXPECT_EQ(shown, 3);
    EXPECT_THAT(missingAssets(), IsEmpty());
}

// The spinner stands where the button will come, between the value line and its own caption.
TEST_P(BasketLooksTest, AWaitingBasketKeepsItsSpinnerOffTheValueLine)
{
    startWelcomeOffer();
    loadPrices();
    // As though they had not yet come.
    StoreHelper::setStatus(EStoreHelperStatus::eNoPrices);
    Dialog_OfferBasket* basket = openBasket(E_DIALOG_TYPE::eWelcomeBasket);
    ASSERT_NE(basket, nullptr);
    settle();
    ASSERT_EQ(stack().getCurrentDialog(), basket);
    const Spine_LoadingIndicator* spinner = basket->getLoadingIndicator();
    ASSERT_NE(spinner, nullptr);
    // The parent's flag is checked because a hidden parent hides the spinner too, whatever the
    // spinner's own flag says.
    ASSERT_TRUE(spinner->getParent()->isVisible());
    const Label* caption = firstLabelBelow(spinner);
    ASSERT_NE(caption, nullptr);

    // Measured once, before the loop, as the stars are what moves; their bounds are taken afresh
    // in each frame.
    const Rect valueLine = windowBoxOf(basket->getValueLabel());
    const Rect captionBox = windowBoxOf(caption);
    // A turn of its stars, frame by frame.
    constexpr int kFramesOfATurn = 60;
    for (int frame = 0; frame < kFramesOfATurn; ++frame) {
        SCOPED_TRACE(frame);
        const Rect stars = windowBoundsOf(spinner);
        // Y grows upwards, so the value line lies above the stars and the caption below. With the
        // line's lower edge at 500 and the caption's top at 380, the stars must stay strictly
        // between the two; touching either fails.
        ASSERT_LT(stars.maxY(), valueLine.minY());
        ASSERT_GT(stars.minY(), captionBox.maxY());
        step();
    }
    photographNow("basket-welcome-waiting");
}

INSTANTIATE_TEST_SUITE_P(Sizes, BasketLooksTest, everyWindowHeight());

} // namespace
} // namespace game
