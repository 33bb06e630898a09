/*
 * Opens the currency exchanges and the claimable gift as a scene would, taps their buttons and
 * compares balances, presented rewards, tracked payments and layout. ExchangeProbe is the running
 * scene for most of these tests and notes what the dialogs ask of it. begin() has to run before
 * the openers, which go through the probe pointer it sets. The openers call the Scene_Basic
 * versions directly, so a dialog asked for by a test appears, while a request made by a dialog is
 * only noted. The map test goes through a Scene_Map instead, and the looks test reuses the openers
 * at each window height.
 */
#include "animations/effects/EffectSkeletons.h"
#include "core/device/GlobalSettings.h"
#include "core/text/GameText.h"
#include "dialogs/shop/Dialog_ClaimShopOffer.h"
#include "dialogs/shop/Dialog_CurrencyExchange.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/NodeLayout.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/text/AdvancedLabel.h"
#include "gui/widgets/CurrencyButton.h"
#include "map/MapTest.h"
#include "map/Scene_Map.h"
#include "rules/RuleAccess.h"
#include "support/JavaDevice.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes the rewards and the request for notifications in the order in which they come.
class ExchangeProbe : public ProbeScreen {
public:
    // Shares one list with showRewardScreen, so a test can check which of the two came first.
    void showAllowNotify() override { notes.emplace_back("allow notify"); }
    // Only notes the call and opens no reward screen, so after a successful purchase or claim the
    // dialog stack is expected to be empty.
    void showRewardScreen(const std::vector<S_MAGIC_BOX_REWARD>& list, bool, bool) override
    {
        notes.emplace_back("reward");
        // Appended rather than replaced: a reward presented twice shows up as two entries, and a
        // test that loops has to clear the list between rounds.
        rewards.insert(rewards.end(), list.begin(), list.end());
    }
};

// Compares type and amount only; a reward with a different itemId would still match.
MATCHER_P2(IsReward, type, amount, "")
{
    return arg.type == type && arg.amount == amount;
}

class ExchangeDialogsTest : public ScreenTest {
protected:
    // Not part of SetUp, so each test calls it as its first step; the looks fixture does so from
    // its own SetUp.
    void begin()
    {
        startGame();
        exchangeProbe = enterProbe<ExchangeProbe>();
    }

    /// Through the scene's own reaction, which the probe otherwise only notes.
    template <class Dialog>
    Dialog* openExchange(E_SHOP_ORIGIN origin, E_CURRENCY_TYPE currency, int amount) const
    {
        // The qualified name bypasses virtual dispatch. Through a plain call the probe would note
        // the visit and open nothing, and shopVisits would mix the test's own requests with those
        // of the dialogs.
        exchangeProbe->Scene_Basic::showShop(origin, currency, amount);
        settle();
        // Null when nothing is on top or the dialog is of another type, so callers that use the
        // result assert it first.
        return dynamic_cast<Dialog*>(stack().getCurrentDialog());
    }

    Dialog_ClaimShopOffer* openGift(const S_CFG_RETENTION_OFFER& offer) const
    {
        // Qualified for the same reason as in openExchange: the scene's reaction is wanted here,
        // not the probe's.
        exchangeProbe->Scene_Basic::showClaimOffer(offer);
        settle();
        return dynamic_cast<Dialog_ClaimShopOffer*>(stack().getCurrentDialog());
    }

    // The fixed id makes two gifts built here the same offer, which the repeated claim in the gift
    // test relies on.
    static S_CFG_RETENTION_OFFER gift(E_CURRENCY_TYPE currency, int amount)
    {
        return {.textKey = "", .id = 7, .enabled = true, .rewardType = currency, .rewardAmount = amount};
    }

    // Keeps only the tracking calls for payments in virtual currency, since the device notes other
    // calls too.
    static std::vector<std::string> virtualPayments()
    {
        std::vector<std::string> payments;
        // The list returned by takeDeviceCalls() is a temporary that lives until the end of this
        // statement, long enough for the copy; the iterators copy_if returns are not used, as they
        // would dangle.
        std::ranges::copy_if(takeDeviceCalls(), std::back_inserter(payments),
                             [](const std::string& call) { return call.starts_with("trackMap(payment_virtual,"); });
        return payments;
    }

    // Null until begin() has run.
    ExchangeProbe* exchangeProbe = nullptr;
};

TEST_F(ExchangeDialogsTest, TheTextsFollowTheOccasionAndTheAmount)
{
    // The cases show two independent choices. The origin decides between "want" and "need" for
    // gold: the top bars want it, the exchange and the bonus shop need it. Tokens are worded as
    // wanted even from the bonus shop. The amount decides the body: 1 takes the singular text, 2,
    // 3 and 100 the plural one.
    begin();
    using enum E_SHOP_ORIGIN;
    constexpr auto eSoft = E_CURRENCY_TYPE::eSoft;
    constexpr auto eRare = E_CURRENCY_TYPE::eRare;
    const struct {
        E_SHOP_ORIGIN origin;
        E_CURRENCY_TYPE currency;
        int amount;
        const char* heading;
        const char* body;
    } cases[] = {
        {eTopBarMap, eSoft, 100, "Various.ID_TXT_POP_HEAD_WANT_CURR_GOLD",
         "Various.ID_TXT_POP_BODY_WANT_CURR_MULTI_GOLD"},
        {eTopBarOther, eSoft, 1, "Various.ID_TXT_POP_HEAD_WANT_CURR_GOLD",
         "Various.ID_TXT_POP_BODY_WANT_CURR_SINGLE_GOLD"},
        {eCurrencyExchange, eSoft, 2, "Various.ID_TXT_POP_HEAD_NEED_GOLD",
         "Various.ID_TXT_POP_BODY_NEED_CURR_MULTI_GOLD"},
        {eBonusShop, eSoft, 1, "Various.ID_TXT_POP_HEAD_NEED_GOLD", "Various.ID_TXT_POP_BODY_NEED_CURR_SINGLE_GOLD"},
        {eTopBarMap, eRare, 3, "Various.ID_TXT_POP_HEAD_WANT_CURR_TOKENS",
         "Various.ID_TXT_POP_BODY_WANT_CURR_MULTI_TOKES"},
        {eBonusShop, eRare, 1, "Various.ID_TXT_POP_HEAD_WANT_CURR_TOKENS",
         "Various.ID_TXT_POP_BODY_WANT_CURR_SINGLE_TOKEN"},
    };
    for (const auto& c : cases) {
        // The body key differs in each case, so it tells which one failed.
        SCOPED_TRACE(c.body);
        auto* dialog = openExchange<Dialog_CurrencyExchange>(c.origin, c.currency, c.amount);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getCaption()->getString(), GameText::getTranslation(c.heading));
        // The translation holds a [num] placeholder that the dialog fills with the amount, so the
        // expected text needs the same replacement.
        std::string body = GameText::getTranslation(c.body);
        GlobalMethods::replaceString(body, "[num]", std::to_string(c.amount));
        // Compared without spaces, so it does not matter where the description breaks its lines.
        EXPECT_EQ(wordsOf(dialog->getDescription()), withoutSpaces(body));
        EXPECT_EQ(dialog->getEffectKind(),
                  c.currency == eSoft ? E_SPINE_ANIM_MAGICBOX_EFFECTS::eGold : E_SPINE_ANIM_MAGICBOX_EFFECTS::eToken);
        // The counters shown are the currency paid with and the one bought: diamonds and gold for
        // gold, gold and tokens for tokens.
        EXPECT_EQ(dialog->getElementMask(), c.currency == eSoft
                                                ? E_SCENE_ELEMENTS_MASK::eDiamonds | E_SCENE_ELEMENTS_MASK::eGold
                                                : E_SCENE_ELEMENTS_MASK::eGold | E_SCENE_ELEMENTS_MASK::eTokens);
        // Closed before the next round, so that the next lookup of the current dialog finds the
        // newly opened one.
        dialog->closeDialog();
        settle();
    }
}

// The sample rates: 20 gold to the diamond, 50 gold to the token.
TEST_F(ExchangeDialogsTest, BuyingPaysTheRoundedPriceAndCreditsItsConversion)
{
    begin();
    GlobalSettings::getInstance()->serverOptIn = true;
    // Gold is sold by whole diamonds, so the price is rounded up and the credit follows from the
    // price, not from the amount asked for: 3 / 20 becomes 1 diamond and 1 * 20 = 20 gold. 40 gold
    // divide evenly into 2 diamonds and credit 40. Tokens are priced by multiplication, 3 * 50 =
    // 150 gold, and credit exactly 3.
    const struct {
        E_CURRENCY_TYPE currency;
        int amount;
        int price;
        int credited;
        E_MAGIC_BOX_REWARD reward;
        const char* paidEntry;
    } cases[] = {
        // Three gold cost a diamond, which buys twenty.
        {E_CURRENCY_TYPE::eSoft, 3, 1, 20, E_MAGIC_BOX_REWARD::eGold, "diamond_spent=1"},
        {E_CURRENCY_TYPE::eSoft, 40, 2, 40, E_MAGIC_BOX_REWARD::eGold, "diamond_spent=2"},
        {E_CURRENCY_TYPE::eRare, 3, 150, 3, E_MAGIC_BOX_REWARD::eTokens, "gold_spent=150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        // Fixed balances in each round keep the expected values absolute: the first case must end
        // with 10 - 1 = 9 diamonds and 1000 + 20 = 1020 gold.
        userData().setHardCurrency(10);
        userData().setSoftCurrency(1000);
        userData().setRareCurrency(0);
        exchangeProbe->rewards.clear();
        auto* dialog = openExchange<Dialog_CurrencyExchange>(E_SHOP_ORIGIN::eTopBarMap, c.currency, c.amount);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getPrice(), c.price);
        EXPECT_EQ(dialog->getBuyButton()->rightLabel->getString(), std::to_string(c.price));
        // Drops what the device noted while the dialog opened, leaving only the calls that follow
        // the tap.
        takeDeviceCalls();
        tap(dialog->getBuyButton());
        settle();

        const bool gold = c.currency == E_CURRENCY_TYPE::eSoft;
        // The third currency must stay untouched: buying gold leaves the tokens at 0, and buying
        // tokens leaves the diamonds at 10 while gold falls to 1000 - 150 = 850.
        EXPECT_EQ(userData().getHardCurrency(), gold ? 10 - c.price : 10);
        EXPECT_EQ(userData().getSoftCurrency(), gold ? 1000 + c.credited : 1000 - c.price);
        EXPECT_EQ(userData().getRareCurrency(), gold ? 0 : c.credited);
        EXPECT_THAT(exchangeProbe->rewards, ElementsAre(IsReward(c.reward, c.credited)));
        const std::vector<std::string> payments = virtualPayments();
        // Has to stop the test on failure, because the next lines read the first entry.
        ASSERT_EQ(payments.size(), 1u);
        EXPECT_THAT(payments[0], HasSubstr("item_source=CURRENCY_EXCHANGE_WINDOW"));
        EXPECT_THAT(payments[0], HasSubstr(c.paidEntry));
        // A paid exchange closes itself.
        EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    }
}

TEST_F(ExchangeDialogsTest, WithoutTheMoneyNothingChangesAndTheDialogWaits)
{
    begin();
    userData().setHardCurrency(0);
    // One token costs 50 gold, so 40 leaves 10 missing, which is the amount of the shop visit
    // expected below.
    userData().setSoftCurrency(40);
    const int tokensBefore = userData().getRareCurrency();
    auto* tokens = openExchange<Dialog_CurrencyExchangeRare>(E_SHOP_ORIGIN::eTopBarMap, E_CURRENCY_TYPE::eRare, 1);
    ASSERT_NE(tokens, nullptr);
    tap(tokens->getBuyButton());
    settle();
    EXPECT_EQ(userData().getSoftCurrency(), 40);
    EXPECT_EQ(userData().getRareCurrency(), tokensBefore);
    EXPECT_THAT(exchangeProbe->rewards, IsEmpty());
    // The missing gold is asked for with the exchange's own origin, so the gold dialog says it is needed.
    EXPECT_THAT(exchangeProbe->shopVisits,
                ElementsAre(ProbeScreen::ShopVisit{E_SHOP_ORIGIN::eCurrencyExchange, E_CURRENCY_TYPE::eSoft, 10}));
    // The exchange stays open beneath the request for gold, so the player can buy once the gold is
    // there.
    EXPECT_EQ(stack().getCurrentDialog(), tokens);
}

TEST_F(ExchangeDialogsTest, AGiftIsPresentedOnlyWhenTheClaimCreditsIt)
{
    begin();
    userData().setSoftCurrency(0);
    // Claimed from a balance of 0, so the 500 read back later can only come from this gift.
    Dialog_ClaimShopOffer* dialog = openGift(gift(E_CURRENCY_TYPE::eSoft, 500));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getEffectKind(), E_SPINE_ANIM_MAGICBOX_EFFECTS::eGold);
    EXPECT_EQ(wordsOf(dialog->getAmountLabel()), "500");
    EXPECT_GE(widthOf(dialog->getClaimButton()), 120.0f);
    EXPECT_TRUE(dialog->getEffect()->isVisible());

    // Forgets anything noted while the dialog opened; the order is checked from the tap on.
    exchangeProbe->notes.clear();
    tap(dialog->getClaimButton());
    settle();
    EXPECT_EQ(userData().getSoftCurrency(), 500);
    // A new player has not yet been asked for notifications, and is asked before the gift shows.
    EXPECT_THAT(exchangeProbe->notes, ElementsAre("allow notify", "reward"));
    EXPECT_THAT(exchangeProbe->rewards, ElementsAre(IsReward(E_MAGIC_BOX_REWARD::eGold, 500)));
    EXPECT_EQ(stack().getCurrentDialog(), nullptr);

    // The same gift again, and one in no currency: nothing is credited, so nothing is presented.
    for (const S_CFG_RETENTION_OFFER& refused : {gift(E_CURRENCY_TYPE::eSoft, 500), gift(E_CURRENCY_TYPE::eNil, 5)}) {
        // The accepted claim left its reward in the list, which would make the check for emptiness
        // fail.
        exchangeProbe->rewards.clear();
        dialog = openGift(refused);
        ASSERT_NE(dialog, nullptr);
        tap(dialog->getClaimButton());
        settle();
        EXPECT_EQ(userData().getSoftCurrency(), 500);
        EXPECT_THAT(exchangeProbe->rewards, IsEmpty());
        // A refused claim closes the dialog too, so the player is not held up by a gift that gives
        // nothing.
        EXPECT_EQ(stack().getCurrentDialog(), nullptr);
    }
}

TEST_F(ExchangeDialogsTest, ALongHeadingMakesTheGiftTallerNotWider)
{
    begin();
    Dialog_ClaimShopOffer* dialog = openGift(gift(E_CURRENCY_TYPE::eHard, 5));
    ASSERT_NE(dialog, nullptr);
    // A copy of the frame taken before the heading changes, for comparison with the new layout.
    const Rect before = dialog->getTouchRect();
    // Three words of 20 wide letters with spaces between them: too long for one line, but with two
    // places where the label can wrap.
    dialog->getCaption()->setString(std::string(20, 'W') + " " + std::string(20, 'W') + " " + std::string(20, 'W'));
    // Changing the label alone does not lay the dialog out again, so this has to come before the
    // measuring.
    dialog->updateGUI();
    // The heading may fill the default width less the edge offset on both sides.
    EXPECT_LE(widthOf(dialog->getCaption()), C_DIALOG_DEFAULT_WIDTH - 2 * C_GUI_DEFAULT_EDGE_OFFSET);
    EXPECT_EQ(dialog->getTouchRect().size.width, before.size.width);
    EXPECT_GT(dialog->getTouchRect().size.height, before.size.height);
}

/// The gold counter of the world map, as the player uses it.
class MapExchangeTest : public MapTest {
protected:
    // Looks only at direct children of the top menu and takes the first counter for gold; null
    // when there is none.
    static CurrencyButton* goldCounter(Scene_Map* map)
    {
        for (Node* child : map->getTopMenu()->getChildren()) {
            if (auto* counter = dynamic_cast<CurrencyButton*>(child);
                counter && counter->getCurrency() == E_CURRENCY_TYPE::eSoft)
                return counter;
        }
        return nullptr;
    }
};

TEST_F(MapExchangeTest, TheGoldCounterSellsAHundredGoldForDiamondsWhenThereAreEnough)
{
    Scene_Map* map = startOnMap({.passed = {{World::eMap, 12}}});
    ASSERT_NE(map, nullptr);
    Manager_PopupDialogs& stack = *map->getPopupManager();
    CurrencyButton* counter = goldCounter(map);
    ASSERT_NE(counter, nullptr);

    // 100 gold cost 5 diamonds, which buy the 100 that the dialog names.
    const struct {
        int diamonds;
        int goldGained;
    } cases[] = {{4, 0}, {5, 100}};
    // The poor player comes first: 4 diamonds are one short of the price and must all remain,
    // while 5 are spent to the last one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diamonds);
        userData().setHardCurrency(c.diamonds);
        // Read anew in each round, since the gain is checked as a difference and the map's
        // starting balance is not fixed here.
        const int gold = userData().getSoftCurrency();
        tap(counter);
        advance(1.0f);
        auto* exchange = dynamic_cast<Dialog_CurrencyExchangeSoft*>(stack.getCurrentDialog());
        ASSERT_NE(exchange, nullptr);
        EXPECT_EQ(exchange->getCaption()->getString(),
                  GameText::getTranslation("Various.ID_TXT_POP_HEAD_WANT_CURR_GOLD"));
        tap(exchange->getBuyButton());
        advance(1.0f);
        EXPECT_EQ(userData().getSoftCurrency(), gold + c.goldGained);
        EXPECT_EQ(userData().getHardCurrency(), c.goldGained != 0 ? 0 : c.diamonds);
        if (c.goldGained != 0) {
            // Unlike the probe, the map scene opens the reward screen for real.
            EXPECT_NE(dynamic_cast<Dialog_RewardScreen*>(stack.getCurrentDialog()), nullptr);
        } else {
            // The diamond shop, or nothing without a store; the exchange waits for the player's return.
            EXPECT_NE(stack.getCurrentDialog(), nullptr);
        }
        // Several dialogs may lie on top of each other, such as a shop above the waiting exchange.
        // They are closed from the top down, each with time to leave, until the stack is empty and
        // the counter can be tapped again.
        while (Dialog_BasicPopupDuv* dialog = stack.getCurrentDialog()) {
            dialog->closeDialog();
            advance(1.0f);
        }
    }
}

/// The exchanges and the free gift at each window height.
class ExchangeLooksTest : public LooksTest<ExchangeDialogsTest> {
protected:
    void SetUp() override
    {
        // The base prepares the window before begin() starts the game in it.
        LooksTest::SetUp();
        begin();
    }
    /// Photographs the dialog on top, checks it and closes it.
    void photograph(const std::string& name) const
    {
        // The qualified name is needed: this method hides the base one and would otherwise call
        // itself.
        LooksTest::photograph(name);
        expectWorded(stack().getCurrentDialog());
        expectButtonsInside(*stack().getCurrentDialog());
        // Leaves an empty stack for the next picture. The current dialog is used without a check,
        // so the opener must have succeeded.
        stack().getCurrentDialog()->closeDialog();
        settle();
    }
    /// Also on a tall screen, whose top placements keep clear of the notch.
    static void expectButtonsInside(const Dialog_BasicPopupDuv& dialog)
    {
        // Only the upper and lower edges are compared; the sides are not checked here.
        const Rect inner = dialog.getTouchRect();
        for (const Node* button : dialog.getMenu()->getChildren()) {
            const Rect box = button->getBoundingBox();
            EXPECT_GE(box.minY(), inner.minY());
            EXPECT_LE(box.maxY(), inner.maxY());
        }
    }
};

TEST_P(ExchangeLooksTest, TheExchangesAndTheGiftAreClearAndWorded)
{
    // The amounts give prices of different length: 100 gold cost 5 diamonds, and the 3 tokens
    // below cost 150 gold.
    openExchange<Dialog_CurrencyExchangeSoft>(E_SHOP_ORIGIN::eTopBarMap, E_CURRENCY_TYPE::eSoft, 100);
    photograph("exchange-gold");
    openExchange<Dialog_CurrencyExchangeRare>(E_SHOP_ORIGIN::eTopBarMap, E_CURRENCY_TYPE::eRare, 3);
    photograph("exchange-tokens");
    openGift(gift(E_CURRENCY_TYPE::eHard, 25));
    photograph("free-gift");
}

// Runs the test once for each height that everyWindowHeight() yields.
INSTANTIATE_TEST_SUITE_P(Sizes, ExchangeLooksTest, everyWindowHeight());

} // namespace
} // namespace game
