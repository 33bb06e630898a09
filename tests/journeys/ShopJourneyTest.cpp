// The shop played from the world map with real taps, against the Java side's store: packs bought, refused and called
// off, the welcome basket offered, bought and run out, and currencies exchanged with and without the money for them.

#include "core/constants/ProfileKeys.h"
#include "core/text/GameText.h"
#include "data/config/Data_GameConfig.h"
#include "data/config/ShopConfig.h"
#include "dialogs/shop/Dialog_CurrencyExchange.h"
#include "dialogs/shop/Dialog_OfferBasket.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "dialogs/shop/Dialog_Shop.h"
#include "engine/io/PropertyList.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/buttons/shop/UB_Shop.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/widgets/CurrencyButton.h"
#include "map/MapTest.h"
#include "map/Scene_Map.h"
#include "rules/LogicManager.h"
#include "rules/RuleAccess.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/economy/Logic_DiamondShop.h"
#include "rules/offers/Logic_SpecialOffers.h"
#include "support/JavaDevice.h"
#include "support/JavaSandbox.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// One dialog slides out and the next one in within this.
constexpr float kSettleSeconds = 1.0f;
/// A little more than one refresh of a count-down.
constexpr float kCountdownSeconds = 1.1f;
/// The welcome basket is offered to a player who has passed this many levels.
constexpr int kLevelsForTheWelcomeBasket = 20;
/// Few enough that no basket is offered.
constexpr int kLevelsWithoutBaskets = 12;

class ShopJourneyTest : public MapTest {
protected:
    /// The map of a player with a store on the device, and the prices delivered.
    Scene_Map* startWithStore(int passedLevels)
    {
        setSandboxOutcome("prices", SandboxOutcome::eSucceed);
        Scene_Map* shown = startOnMap({.passed = {{World::eMap, passedLevels}}, .offers = true});
        awaitSandbox();
        advance(kSettleSeconds);
        return shown;
    }

    static Dialog_BasicPopupDuv* topDialog() { return map()->getPopupManager()->getCurrentDialog(); }

    static CurrencyButton* counter(E_CURRENCY_TYPE currency)
    {
        for (Node* child : map()->getTopMenu()->getChildren()) {
            if (auto* button = dynamic_cast<CurrencyButton*>(child); button && button->getCurrency() == currency)
                return button;
        }
        return nullptr;
    }

    /// Taps the counter of that currency and gives the dialog that came up.
    template <typename T>
    static T* tapCounter(E_CURRENCY_TYPE currency)
    {
        CurrencyButton* button = counter(currency);
        if (!button)
            return nullptr;
        tap(button);
        advance(kSettleSeconds);
        return dynamic_cast<T*>(topDialog());
    }

    static UB_Shop* buttonOf(const Dialog_Shop& shop, E_SHOP_ITEM_TYPE type)
    {
        const auto& buttons = shop.getButtons();
        const auto found =
            std::ranges::find(buttons, type, [](const RefPtr<UB_Shop>& button) { return button->buttonType; });
        return found == buttons.end() ? nullptr : found->get();
    }

    /// The amount of a currency in the profile's file on disk.
    static int savedAmount(const std::string& key)
    {
        const ValueMap saved = PropertyList::readMap(userData().getPath());
        const auto found = saved.find(key);
        return found == saved.end() ? -1 : found->second.asInt();
    }

    /// What the game asked of the Java side since the last look, as far as it names `part`.
    static std::vector<std::string> callsWith(const std::string& part)
    {
        std::vector<std::string> calls;
        std::ranges::copy_if(takeDeviceCalls(), std::back_inserter(calls),
                             [&](const std::string& call) { return call.find(part) != call.npos; });
        return calls;
    }

    static void closeDialogs()
    {
        for (int i = 0; i < 6 && topDialog(); ++i) {
            pressBack();
            advance(kSettleSeconds);
        }
    }
};

TEST_F(ShopJourneyTest, APackIsCreditedAndSavedOnlyWhenTheStoreSellsIt)
{
    ASSERT_NE(startWithStore(kLevelsWithoutBaskets), nullptr);
    closeDialogs();
    auto* shop = tapCounter<Dialog_Shop>(E_CURRENCY_TYPE::eHard);
    ASSERT_NE(shop, nullptr);
    // The first pack; each showing of the shop may fill its buttons anew.
    const auto firstPack = [&] { return buttonOf(*shop, E_SHOP_ITEM_TYPE::eDiamondPack); };
    ASSERT_NE(firstPack(), nullptr);
    ASSERT_TRUE(firstPack()->getParent()->isVisible());
    const S_SHOP_ITEM item = firstPack()->shopItem;
    const std::string buy = "buyItem(" + item.itemId + ")";

    for (const SandboxOutcome refused : {SandboxOutcome::eCancel, SandboxOutcome::eFail}) {
        SCOPED_TRACE(static_cast<int>(refused));
        UB_Shop* pack = firstPack();
        ASSERT_EQ(pack->shopItem.itemId, item.itemId);
        const int diamonds = userData().getHardCurrency();
        setSandboxOutcome("purchase", refused);
        takeDeviceCalls();
        tap(pack);
        awaitSandbox();
        advance(kSettleSeconds);
        EXPECT_THAT(callsWith("buyItem"), ElementsAre(buy));

        auto* message = dynamic_cast<Dialog_MessageBox*>(topDialog());
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->getTitle()->getString(), GameText::getTranslation("Various.ID_TXT_MINPOP_HEAD_NET_FAIL"));
        EXPECT_EQ(userData().getHardCurrency(), diamonds);
        tap(message->getOkButton());
        advance(kSettleSeconds);
        ASSERT_EQ(topDialog(), shop);
        EXPECT_FALSE(shop->isShopping());
        EXPECT_TRUE(firstPack()->isEnabled());
    }

    const int diamonds = userData().getHardCurrency();
    setSandboxOutcome("purchase", SandboxOutcome::eSucceed);
    tap(firstPack());
    awaitSandbox();
    advance(kSettleSeconds);
    EXPECT_THAT(callsWith("buyItem"), ElementsAre(buy));
    EXPECT_EQ(userData().getHardCurrency(), diamonds + item.count);
    EXPECT_EQ(savedAmount(C_UD_KEY_HARD_CURRENCY), diamonds + item.count);
    // The diamonds are presented over the shop, which stays open for the next pack.
    ASSERT_NE(dynamic_cast<Dialog_RewardScreen*>(topDialog()), nullptr);
    pressBack();
    advance(kSettleSeconds);
    EXPECT_EQ(topDialog(), shop);
    EXPECT_FALSE(shop->isShopping());
}

TEST_F(ShopJourneyTest, TheStoresSheetNamesThePackAndItsPriceAndSellsOnlyAtBuy)
{
    ASSERT_NE(startWithStore(kLevelsWithoutBaskets), nullptr);
    closeDialogs();
    auto* shop = tapCounter<Dialog_Shop>(E_CURRENCY_TYPE::eHard);
    ASSERT_NE(shop, nullptr);
    const auto firstPack = [&] { return buttonOf(*shop, E_SHOP_ITEM_TYPE::eDiamondPack); };
    ASSERT_NE(firstPack(), nullptr);
    const S_SHOP_ITEM item = firstPack()->shopItem;
    setSandboxOutcome("purchase", SandboxOutcome::eAsk);
    const auto sheet = [] { return Director::getInstance()->getRunningScene()->getChildByName("store sheet"); };
    const auto openSheet = [&] {
        takeDeviceCalls();
        tap(firstPack());
        awaitSandbox();
        EXPECT_THAT(callsWith("buyItem"), ElementsAre("buyItem(" + item.itemId + ")"));
        return sheet();
    };
    const auto tapOnSheet = [&](const std::string& text) {
        const Label* label = labelShowing(sheet(), text);
        ASSERT_NE(label, nullptr) << text;
        tap(label);
        awaitSandbox();
        advance(kSettleSeconds);
    };

    const int diamonds = userData().getHardCurrency();
    const Node* shown = openSheet();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(labelShowing(shown, GameText::getTranslation(item.nameLocal)), nullptr);
    EXPECT_NE(labelShowing(shown, "$" + item.price.substr(0, item.price.find('$'))), nullptr) << item.price;
    saveScreenshot("store_sheet");
    // The game stands dimmed below the sheet.
    const Vec2 besideThePanel = centerOf(shop) + Vec2(0.0f, -0.35f * shop->getContentSize().height);
    const Color4B dimmed = pixelAt(besideThePanel);
    const_cast<Node*>(shown)->setVisible(false);
    const Color4B bright = pixelAt(besideThePanel);
    const_cast<Node*>(shown)->setVisible(true);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, bright.r + bright.g + bright.b);
    // Nothing is sold while the sheet stands, and the shop below it takes no touch.
    advance(kSettleSeconds);
    tap(firstPack());
    awaitSandbox();
    EXPECT_THAT(callsWith("buyItem"), IsEmpty());
    EXPECT_EQ(userData().getHardCurrency(), diamonds);

    // Cancel is a purchase that the store reports failed: the game says so and sells nothing.
    tapOnSheet("Cancel");
    EXPECT_EQ(sheet(), nullptr);
    auto* message = dynamic_cast<Dialog_MessageBox*>(topDialog());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(userData().getHardCurrency(), diamonds);
    tap(message->getOkButton());
    advance(kSettleSeconds);
    ASSERT_EQ(topDialog(), shop);
    EXPECT_TRUE(firstPack()->isEnabled());

    // The back key is Cancel too.
    ASSERT_NE(openSheet(), nullptr);
    pressBack();
    awaitSandbox();
    advance(kSettleSeconds);
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_EQ(userData().getHardCurrency(), diamonds);
    ASSERT_NE(dynamic_cast<Dialog_MessageBox*>(topDialog()), nullptr);
    pressBack();
    advance(kSettleSeconds);
    ASSERT_EQ(topDialog(), shop);

    ASSERT_NE(openSheet(), nullptr);
    tapOnSheet("Buy");
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_EQ(userData().getHardCurrency(), diamonds + item.count);
    EXPECT_EQ(savedAmount(C_UD_KEY_HARD_CURRENCY), diamonds + item.count);
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(ShopJourneyTest, TheWelcomeBasketIsOfferedTrackedBoughtAndSaved)
{
    takeDeviceCalls();
    ASSERT_NE(startWithStore(kLevelsForTheWelcomeBasket), nullptr);
    auto* basket = dynamic_cast<Dialog_OfferBasket*>(topDialog());
    ASSERT_NE(basket, nullptr);
    ASSERT_EQ(basket->getOfferId(), SPECIAL_OFFER_ID::eWelcome);
    const S_CFG_SPECIALOFFER& offer = basket->getOffer();
    const auto& items = LogicManager::getInstance()->diamondShop->getCurrentShopVariant().shopItems;
    const auto item = std::ranges::find(items, offer.currencyPack, &S_SHOP_ITEM::itemId);
    ASSERT_NE(item, items.end());
    const std::string named = "offer_name=" + item->name;
    EXPECT_THAT(callsWith("special_offer_interaction"),
                ElementsAre(AllOf(HasSubstr("interaction_type=Impression"), HasSubstr(named))));
    const auto diamondsIn = std::ranges::find(offer.rewards, E_MAGIC_BOX_REWARD::eDiamonds, &S_MAGIC_BOX_REWARD::type);
    ASSERT_NE(diamondsIn, offer.rewards.end());
    const int diamonds = userData().getHardCurrency();
    setSandboxOutcome("purchase", SandboxOutcome::eSucceed);
    tap(basket->getBuyButton());
    awaitSandbox();
    advance(kSettleSeconds);

    const std::vector<std::string> calls = takeDeviceCalls();
    EXPECT_THAT(calls, Contains(AllOf(HasSubstr("special_offer_interaction"), HasSubstr("interaction_type=Buy"),
                                      HasSubstr(named))));
    EXPECT_THAT(calls, Contains("buyItem(" + offer.currencyPack + ")"));
    EXPECT_EQ(userData().getHardCurrency(), diamonds + diamondsIn->amount);
    EXPECT_EQ(savedAmount(C_UD_KEY_HARD_CURRENCY), diamonds + diamondsIn->amount);
    EXPECT_NE(topDialog(), basket);
    EXPECT_FALSE(LogicManager::getInstance()->specialOffers->isOfferPeriod(SPECIAL_OFFER_ID::eWelcome));

    // Bought once, it is on sale no more.
    closeDialogs();
    auto* shop = tapCounter<Dialog_Shop>(E_CURRENCY_TYPE::eHard);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(buttonOf(*shop, E_SHOP_ITEM_TYPE::eWelcomeBasket), nullptr);
}

TEST_F(ShopJourneyTest, ABasketOpenedFromTheShopClosesByItselfWhenItsPeriodEnds)
{
    ASSERT_NE(startWithStore(kLevelsForTheWelcomeBasket), nullptr);
    closeDialogs();
    auto* shop = tapCounter<Dialog_Shop>(E_CURRENCY_TYPE::eHard);
    ASSERT_NE(shop, nullptr);
    UB_Shop* entry = buttonOf(*shop, E_SHOP_ITEM_TYPE::eWelcomeBasket);
    ASSERT_NE(entry, nullptr);
    tap(entry);
    advance(kSettleSeconds);
    auto* basket = dynamic_cast<Dialog_OfferBasket*>(topDialog());
    ASSERT_NE(basket, nullptr);

    const std::time_t left = LogicManager::getInstance()->specialOffers->getOffersTimer(SPECIAL_OFFER_ID::eWelcome);
    advanceClock(std::chrono::seconds(left - 2));
    advance(kCountdownSeconds);
    EXPECT_EQ(topDialog(), basket);

    const int diamonds = userData().getHardCurrency();
    advanceClock(std::chrono::seconds(2));
    advance(kCountdownSeconds);
    advance(kSettleSeconds);
    // Back in the shop, which no longer lists the basket; nothing was sold.
    EXPECT_EQ(topDialog(), shop);
    EXPECT_EQ(buttonOf(*shop, E_SHOP_ITEM_TYPE::eWelcomeBasket), nullptr);
    EXPECT_EQ(userData().getHardCurrency(), diamonds);
    EXPECT_THAT(callsWith("buyItem"), IsEmpty());
}

TEST_F(ShopJourneyTest, TokensArePaidInGoldAndTheMissingGoldLeadsToTheDiamondShop)
{
    ASSERT_NE(startWithStore(kLevelsWithoutBaskets), nullptr);
    closeDialogs();
    constexpr int kTokensWanted = 3;
    const int price = static_cast<int>(LogicManager::getInstance()->currency->currencyExchangeRate(
        kTokensWanted, E_CURRENCY_TYPE::eRare, E_CURRENCY_TYPE::eSoft));
    ASSERT_GT(price, 0);

    // Without the gold: the gold exchange for what is missing, and without the diamonds for that, the diamond shop.
    userData().setSoftCurrency(price - 1);
    userData().setHardCurrency(0);
    const int tokens = userData().getRareCurrency();
    // The map's top bar shows no tokens; a spin of the magic box that lacks them asks the scene like this.
    map()->showShop(E_SHOP_ORIGIN::eMagicBoxSpin, E_CURRENCY_TYPE::eRare, kTokensWanted);
    advance(kSettleSeconds);
    auto* tokenExchange = dynamic_cast<Dialog_CurrencyExchangeRare*>(topDialog());
    ASSERT_NE(tokenExchange, nullptr);
    EXPECT_EQ(tokenExchange->getPrice(), price);
    takeDeviceCalls();
    tap(tokenExchange->getBuyButton());
    advance(kSettleSeconds);
    auto* goldExchange = dynamic_cast<Dialog_CurrencyExchangeSoft*>(topDialog());
    ASSERT_NE(goldExchange, nullptr);
    EXPECT_EQ(goldExchange->getCaption()->getString(), GameText::getTranslation("Various.ID_TXT_POP_HEAD_NEED_GOLD"));
    tap(goldExchange->getBuyButton());
    advance(kSettleSeconds);
    auto* shop = dynamic_cast<Dialog_Shop*>(topDialog());
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->getInfoLine()->isVisible());
    EXPECT_THAT(callsWith("payment_virtual"), IsEmpty());
    EXPECT_EQ(userData().getSoftCurrency(), price - 1);
    EXPECT_EQ(userData().getRareCurrency(), tokens);

    // Each closes back to the one that sent the player on.
    pressBack();
    advance(kSettleSeconds);
    EXPECT_EQ(topDialog(), goldExchange);
    pressBack();
    advance(kSettleSeconds);
    ASSERT_EQ(topDialog(), tokenExchange);

    // With the gold the tokens are bought, and the Java side hears of the payment.
    userData().setSoftCurrency(price);
    tap(tokenExchange->getBuyButton());
    advance(kSettleSeconds);
    EXPECT_EQ(userData().getRareCurrency(), tokens + kTokensWanted);
    EXPECT_EQ(userData().getSoftCurrency(), 0);
    EXPECT_EQ(savedAmount(C_UD_KEY_RARE_CURRENCY), tokens + kTokensWanted);
    EXPECT_NE(dynamic_cast<Dialog_RewardScreen*>(topDialog()), nullptr);
    EXPECT_THAT(callsWith("payment_virtual"),
                ElementsAre(AllOf(HasSubstr("item_source=CURRENCY_EXCHANGE_WINDOW"), HasSubstr("item_type=CURRENCY"),
                                  HasSubstr("item_amount=" + std::to_string(kTokensWanted)),
                                  HasSubstr("gold_spent=" + std::to_string(price)),
                                  HasSubstr("gold_before=" + std::to_string(price)))));
}

} // namespace
} // namespace game
