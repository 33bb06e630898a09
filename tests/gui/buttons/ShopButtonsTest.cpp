/*
 * Checks what the shop's buttons show for the items they are given: price, currency icon, stamp
 * and time left. Buttons are created by type, filled with an item and then sized to their content.
 * Two tests also lay them out and save a picture, which fails if an asset is missing. The
 * countdown test drives two clocks separately: the game's clock decides how much time is left, and
 * the button's own update decides when the label is refreshed.
 */
#include "core/utils/GlobalMethods.h"
#include "gui/WidgetTest.h"
#include "gui/buttons/shop/ShopStamp.h"
#include "gui/buttons/shop/UB_ShopBasket.h"
#include "gui/buttons/shop/UB_ShopBonus.h"
#include "gui/buttons/shop/UB_ShopHardCurrency.h"
#include "rules/economy/Logic_DiamondShop.h"
#include "support/JavaSandbox.h"

#include <array>
#include <cstdio>
#include <ranges>
#include <string>

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using ShopButtonsTest = support::WidgetTest;

/// A price as the store's stand-in names it: in dollars, to the cent.
std::string storePrice(float dollars)
{
    // Zero-filled and passed with its size, so the text is terminated even if it had to be cut. A
    // price of 4.99 gives "$4.99".
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "$%.2f", dollars);
    return text.data();
}

TEST_F(ShopButtonsTest, EveryConfiguredEntryGetsItsButton)
{
    // A type without a button yields null rather than an empty button.
    EXPECT_EQ(UB_Shop::createForType(E_SHOP_ITEM_TYPE::eUnused, {}), nullptr);
    startWelcomeOffer();
    // The store names its prices from its own thread; the buttons show its prices once they have come.
    support::awaitSandbox();
    std::vector<UB_Shop*> buttons;
    for (const S_SHOP_ITEM& item : LogicManager::getInstance()->diamondShop->getCurrentShopVariant().shopItems) {
        SCOPED_TRACE(item.name);
        UB_Shop* button = buttons.emplace_back(UB_Shop::createForType(item.type, {}));
        button->updateWithItem(item);
        button->autoSize(UniversalButton::kDefaultMargin);
        EXPECT_EQ(button->buttonType, item.type);
        EXPECT_EQ(button->priceLabel->getString(), storePrice(item.priceInUSD));
        EXPECT_EQ(button->stamp->isVisible(), !item.stamp.empty());
    }

    // As in the shop, where the packs share the size of the largest.
    const auto packs = buttons.end() - 5;
    // Relies on the configuration listing at least five items, with the packs last. Must come
    // before the buttons are laid, because a button's place is worked out from its size at that
    // moment.
    GlobalMethods::sizeToMaxOfSet({packs[0], packs[1], packs[2], packs[3], packs[4]});
    for (UB_Shop* button : buttons | std::views::reverse)
        lay(button);
    expectCompletePicture("shop_buttons");
}

TEST_F(ShopButtonsTest, AGiftShowsItsCurrencyAndNeverAPrice)
{
    // The cast is unchecked: it holds only as long as this type is created as a hard currency
    // button.
    auto* button = static_cast<UB_ShopHardCurrency*>(UB_Shop::createForType(E_SHOP_ITEM_TYPE::eRetentionOffer, {}));
    S_SHOP_ITEM item;
    item.icon = "shop_gift.png";
    // The reward lives on the button and not in the item, so it is set before the update.
    button->retentionOffer.rewardType = E_CURRENCY_TYPE::eSoft;
    button->updateWithItem(item);
    // A later price refresh must not replace the gift's text either.
    button->updatePrice();
    EXPECT_EQ(button->priceLabel->getString(), "Get it!");
    EXPECT_TRUE(shows(button->currencyIcon, "gold_currency.png"));
}

TEST_F(ShopButtonsTest, ABasketCountsDownOnceASecondUntilItExpires)
{
    startWelcomeOffer();
    auto* button = UniversalButton::create<UB_ShopWelcomeBasket*>(13, {});
    EXPECT_EQ(button->timerLabel->getString(), "72:00:00");

    // Leaves 3725 seconds, which is 1 hour, 2 minutes and 5 seconds.
    advanceClock(72h - 3725s);
    // Two steps add up to 0.8 seconds, so the label keeps its old text although the clock has
    // moved. The third makes 1.2 and refreshes it.
    button->update(0.4f);
    button->update(0.4f);
    EXPECT_EQ(button->timerLabel->getString(), "72:00:00");
    button->update(0.4f);
    EXPECT_EQ(button->timerLabel->getString(), "01:02:05");
    EXPECT_FALSE(button->offerExpired);

    // More than the time left, so the countdown stops at zero instead of going negative, and the
    // hours are dropped.
    advanceClock(2h);
    button->update(1);
    EXPECT_EQ(button->timerLabel->getString(), "00:00");
    EXPECT_TRUE(button->offerExpired);
}

TEST_F(ShopButtonsTest, ABoosterOfferShowsItsFirstPriceAndItsStamp)
{
    // The price is the first cost present, in the order soft, hard, rare: 120 soft wins over 9
    // hard, and 12 hard over 5 rare. With no cost the button says "Free" and hides its icon. A
    // discount of 1 or 7 selects the stamp's text, and without one the stamp is hidden.
    const struct {
        S_SHOP_BONUS_ITEM item;
        std::string price, icon, stamp;
    } cases[] = {
        {{.amount = 1, .type = E_BONUS_TYPE::eHammer}, "Free", "", ""},
        {{.amount = 3, .costSoft = 120, .costHard = 9, .type = E_BONUS_TYPE::eSpawnPower},
         "120",
         "gold_currency.png",
         ""},
        {{.amount = 8, .costHard = 12, .costRare = 5, .discount = 1, .type = E_BONUS_TYPE::eReshuffle},
         "12",
         "diamod.png",
         "Popular"},
        {{.amount = 20, .costRare = 5, .discount = 7, .type = E_BONUS_TYPE::eSpawnSuperPower},
         "5",
         "token_currency.png",
         "Best value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        auto* button = UniversalButton::create<UB_ShopBonus*>(13, {});
        button->updateWithItem(c.item);
        button->autoSize(UniversalButton::kDefaultMargin);
        lay(button);
        EXPECT_EQ(button->rightLabel->getString(), c.price);
        EXPECT_TRUE(c.icon.empty() ? !button->rightIcon->isVisible() : shows(button->rightIcon, c.icon));
        // A hidden stamp may still hold a text, so it counts as empty here.
        EXPECT_EQ(button->stamp->isVisible() ? button->stamp->getLabel()->getString() : "", c.stamp);
    }
    expectCompletePicture("booster_buttons");
}

} // namespace
} // namespace game
