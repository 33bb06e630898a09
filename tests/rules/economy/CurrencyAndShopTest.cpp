/*
 * Balances are driven to their limits, amounts are exchanged between currencies, and shop prices
 * are read before and after engagement messages. The tests act on the rule objects of a started
 * game, so a balance or a chosen variant carries over from one table row to the next unless the
 * row resets it. Exchange rates and shop variants are overwritten in the live configuration first,
 * so that the expected numbers do not depend on the sample content.
 */
#include "core/constants/GameConstants.h"
#include "rules/RunningRulesTest.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/economy/Logic_DiamondShop.h"
#include "rules/economy/S_GAME_ITEMS_WIN.h"

#include <climits>

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;
using namespace testing;

using enum E_CURRENCY_TYPE;
using CurrencyRulesTest = RunningRulesTest;
using DiamondShopRulesTest = RunningRulesTest;

TEST_F(CurrencyRulesTest, EachCurrencyIsEarnedCheckedAndSpentWithItsOwnSound)
{
    const struct {
        E_CURRENCY_TYPE type;
        const char* coupon;
        S_GAME_ITEMS_WIN win;
        const char* sound;
    } cases[] = {
        {eHard, "Diamonds", {.hardCurrency = 20}, "Diamond_Spend_01"},
        {eSoft, "Golds", {.softCurrency = 20}, "Coin_Spend_01"},
        {eRare, "Tokens", {.rareCurrency = 20}, "MagicBox_JewelDescend_01"},
    };
    Logic_Currency& currency = *rules().currency;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coupon);
        // Draining one more than is held must leave zero, not wrap around, and still play the
        // sound. The coupon's 10 and the win's 20 then make exactly 30, so 50 lacks 20, and 5
        // lacks nothing although 5 - 30 would wrap in unsigned arithmetic.
        currency.currencyDrain(currency.currencyGetAmount(c.type) + 1, c.type);
        EXPECT_THAT(audio().playedFiles().back(), HasSubstr(c.sound));

        EXPECT_TRUE(currency.currencyRedeemCoupon(c.coupon, 10));
        currency.applyWinItems(c.win);
        EXPECT_TRUE(currency.currencyHaveEnoug(30, c.type));
        EXPECT_FALSE(currency.currencyHaveEnoug(31, c.type));
        EXPECT_EQ(currency.currencyMissingFor(50, c.type), 20u);
        EXPECT_EQ(currency.currencyMissingFor(5, c.type), 0u);
    }
    // Coupon names are case-sensitive, and a coupon over nothing is refused.
    EXPECT_FALSE(currency.currencyRedeemCoupon("diamonds", 5));
    EXPECT_FALSE(currency.currencyRedeemCoupon("Golds", 0));
    // Without a currency a price of zero is still affordable, while any other price is missing in
    // full.
    EXPECT_TRUE(currency.currencyHaveEnoug(0, eNil));
    EXPECT_EQ(currency.currencyMissingFor(50, eNil), 50u);
}

// However much a coupon, a win or a booster gives, a balance stops at the cap; a drain beyond anything empties it.
TEST_F(CurrencyRulesTest, EveryGainStopsAtTheCap)
{
    Logic_Currency& currency = *rules().currency;
    // In 32 bits 777 + 4294967295 would wrap to 776, and 777 + 2147483647 would exceed a signed
    // int. The rows near the cap land exactly on it, one past it and one short of it; the last
    // must stay as it is.
    const struct {
        unsigned held;
        unsigned coupon;
        unsigned expected;
    } cases[] = {
        {777, 2'147'483'647u, C_CURRENCY_BALANCE_MAX},
        {777, 4'294'967'295u, C_CURRENCY_BALANCE_MAX},
        {C_CURRENCY_BALANCE_MAX - 5, 5, C_CURRENCY_BALANCE_MAX},
        {C_CURRENCY_BALANCE_MAX - 5, 6, C_CURRENCY_BALANCE_MAX},
        {C_CURRENCY_BALANCE_MAX, 1, C_CURRENCY_BALANCE_MAX},
        {0, C_CURRENCY_BALANCE_MAX - 1, C_CURRENCY_BALANCE_MAX - 1},
    };
    for (const E_CURRENCY_TYPE type : {eHard, eSoft, eRare}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << ": " << c.held << " + " << c.coupon);
            // Emptying the balance first makes c.held the exact starting point, whatever the row
            // before left behind.
            currency.currencyDrain(currency.currencyGetAmount(type), type);
            currency.currencyAdd(c.held, type);
            currency.currencyRedeemCoupon(type == eHard ? "Diamonds" : type == eSoft ? "Golds" : "Tokens", c.coupon);
            EXPECT_EQ(currency.currencyGetAmount(type), c.expected);
        }
        currency.currencyDrain(4'294'967'295u, type);
        EXPECT_EQ(currency.currencyGetAmount(type), 0u);
    }
    // A second INT_MAX would overflow a signed sum. Boosters share the cap of the currencies, and
    // reaching it is logged.
    userData().addBonus(E_BONUS_TYPE::eHammer, INT_MAX);
    userData().addBonus(E_BONUS_TYPE::eHammer, INT_MAX);
    EXPECT_EQ(userData().getBonus(E_BONUS_TYPE::eHammer), C_CURRENCY_BALANCE_MAX);
    EXPECT_THAT(logLines(), Contains(HasSubstr("stop at")));
}

TEST_F(CurrencyRulesTest, ExchangesRoundUpExceptIntoTokens)
{
    S_CFG_EXCHANGE_AND_CURRENCY& rates = tune(gameConfig().getCFGExchangeAndCurrency());
    rates.HardToSoftExchange = 12.5f;
    rates.SoftToHardExchange = 0.125f;
    rates.RareCurrencyCostInSoft = 40.0f;
    // 3 hard give 37.5 and so 38 soft, and 9 soft give 1.125 and so 2 hard. Tokens are rounded
    // down: 100 soft at 40 apiece buy 2, not 3. The same currency passes unchanged, and pairs
    // without a rate, rare with hard or anything from eNil, give 0.
    const struct {
        unsigned amount;
        E_CURRENCY_TYPE from, to;
        unsigned expected;
    } cases[] = {
        {3, eHard, eSoft, 38}, {9, eSoft, eHard, 2}, {2, eRare, eSoft, 80}, {100, eSoft, eRare, 2},
        {7, eRare, eRare, 7},  {7, eHard, eRare, 0}, {7, eRare, eHard, 0},  {7, eNil, eSoft, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules().currency->currencyExchangeRate(c.amount, c.from, c.to), c.expected);

    // The cost is a divisor on the way into tokens, so zero or a negative cost must yield no
    // tokens.
    for (const float useless : {0.0f, -40.0f}) {
        rates.RareCurrencyCostInSoft = useless;
        EXPECT_EQ(rules().currency->currencyExchangeRate(100, eSoft, eRare), 0u);
    }
}

TEST_F(DiamondShopRulesTest, AnEngagementPicksAConfiguredVariantWhosePricesThenApply)
{
    auto& variants = tune(gameConfig().getShopSettings()).variants;
    variants.clear();
    const Logic_DiamondShop& shop = *rules().diamondShop;
    // With no variant configured a fixed price is shown.
    EXPECT_EQ(shop.getLocalisedPriceForCurrencyPack("pack"), "99.99$");

    // Price and id are the same number, so the price read later tells which variant is in force.
    for (const int id : {4, 12}) {
        S_SHOP_ITEM item;
        item.itemId = "pack";
        item.priceInUSD = static_cast<float>(id);
        item.price = std::to_string(id) + "$";
        variants[id] = {id, {item}};
    }
    constexpr int kShopEngagement = 8;
    // The steps build on each other. Variant 4 applies until a message of the shop's type names a
    // configured id. 4294967308 is 2^32 + 12 and would pass for 12 if cut to 32 bits, so it must
    // be ignored. " +12a" does read as 12, and the unusable values after it leave 12 in force.
    const struct {
        int type;
        const char* value;
        const char* price;
    } steps[] = {
        {kShopEngagement - 1, "12", "4$"}, {kShopEngagement, "4294967308", "4$"}, {kShopEngagement, " +12a", "12$"},
        {kShopEngagement, "none", "12$"},  {kShopEngagement, "5", "12$"},
    };
    for (const auto& s : steps) {
        S_ENGAGEMENT_MESSAGE message;
        message.type = s.type;
        message.parameters["shopVariant"] = s.value;
        NotificationHelper::getInstance()->onABTestEngagementReceived(message);
        step();
        EXPECT_EQ(shop.getLocalisedPriceForCurrencyPack("pack"), s.price) << s.value;
    }
    EXPECT_TRUE(userData().isCurrentShopVariantFromEngage());
    // Item ids are case-sensitive, and an unknown one has the price 0.
    EXPECT_EQ(shop.getOriginalPriceInCurrentShopVariant("pack"), 12.0f);
    EXPECT_EQ(shop.getOriginalPriceInCurrentShopVariant("Pack"), 0.0f);
}

} // namespace
} // namespace game
