/*
 * Checks the booster shop and the help dialog that leads to it, in a started game whose scene is
 * replaced by a probe. The dialogs report taps and tutorial hints to that probe, which only
 * records them, so the tests compare its lists with what the dialogs show. Since the probe neither
 * pays nor closes anything, a shop stays open after a purchase and the tests can go on using it.
 * The parameterized test at the end photographs the same screens at each window height.
 */
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/text/GameText.h"
#include "dialogs/level/Dialog_HowDoIWin.h"
#include "dialogs/shop/Dialog_BonusShop.h"
#include "gui/ScreenTest.h"
#include "gui/buttons/UB_Icon_Value.h"
#include "gui/buttons/shop/UB_ShopBonus.h"
#include "support/JavaDevice.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes where the dialogs point the tutorial hand and which shops they ask for.
class ShopProbe : public ProbeScreen {
public:
    // Keeps each position in order, so a test can tell both when the hand first appeared and where
    // it pointed.
    void onTutorialHandShow(Vec2 at, E_TUTORIAL_HAND_TYPE, bool) override { handAt.push_back(at); }
    void showHammerShop() override { notes.emplace_back("hammer shop"); }
    void showPowerShop() override { notes.emplace_back("power shop"); }
    void onButtonPressedBonusItemBuyBuy(const S_SHOP_BONUS_ITEM& item) override { bought.push_back(item); }

    std::vector<Vec2> handAt;
    std::vector<S_SHOP_BONUS_ITEM> bought;
};

class BoosterDialogsTest : public ScreenTest {
protected:
    void begin()
    {
        startGame();
        shopProbe = enterProbe<ShopProbe>();
    }

    // The shop is filled for its booster and mode before it is shown, so the opening already has
    // the right offers.
    Dialog_BonusShop* openShop(E_BONUS_TYPE type, bool tutorial) const
    {
        auto* shop = stack().getDialog<Dialog_BonusShop>(E_DIALOG_TYPE::eBonusShop);
        shop->updateForItemType(type, tutorial);
        stack().showDialog(shop);
        return shop;
    }
    Dialog_BasicPopupDuv* topDialog() const { return stack().getCurrentDialog(); }

    ShopProbe* shopProbe = nullptr;
};

TEST_F(BoosterDialogsTest, TheShopSellsFourEqualOffersOfOneBooster)
{
    begin();
    Dialog_BonusShop* shop = openShop(E_BONUS_TYPE::eSpawnPower, /*tutorial=*/false);
    settle();
    const auto& buttons = shop->getItemButtons();
    ASSERT_EQ(buttons.size(), 4u);
    for (UB_ShopBonus* button : buttons) {
        EXPECT_EQ(button->bonusItem.type, E_BONUS_TYPE::eSpawnPower);
        EXPECT_TRUE(button->isEnabled());
        // The two prices are added because an offer may be sold for either currency; the sum is
        // zero only for a free one.
        EXPECT_GT(button->bonusItem.costSoft + button->bonusItem.costHard, 0);
        EXPECT_EQ(button->getContentSize(), buttons.front()->getContentSize());
        EXPECT_EQ(button->getLeftPartWidth(), buttons.front()->getLeftPartWidth());
        EXPECT_EQ(button->getRightPartWidth(), buttons.front()->getRightPartWidth());
    }
    // Taps the third offer rather than the first, so that a shop reporting its first offer for
    // each button would be noticed when the amounts differ.
    tap(buttons[2]);
    ASSERT_EQ(shopProbe->bought.size(), 1u);
    EXPECT_EQ(shopProbe->bought.front().amount, buttons[2]->bonusItem.amount);
    // The scene pays and closes the shop; a tap outside closes it too.
    EXPECT_EQ(topDialog(), shop);
    tap(Vec2(3, 3));
    settle();
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(BoosterDialogsTest, TheTutorialsShopOffersOnlyTheSingleBoosterForFree)
{
    begin();
    Dialog_BonusShop* shop = openShop(E_BONUS_TYPE::eHammer, /*tutorial=*/true);
    // Brackets the hand's delay: nothing may show 0.25 seconds after opening, and exactly one hand
    // must have been shown by 0.35.
    advance(0.25f);
    EXPECT_THAT(shopProbe->handAt, IsEmpty());
    advance(0.1f);
    ASSERT_EQ(shopProbe->handAt.size(), 1u);
    settle();

    UB_ShopBonus* free = nullptr;
    for (UB_ShopBonus* button : shop->getItemButtons()) {
        const S_SHOP_BONUS_ITEM& item = button->bonusItem;
        SCOPED_TRACE(item.amount);
        // Both checks work in both directions: a single booster has to be enabled and free, while
        // an offer of, say, 3 has to be disabled and still carry a price.
        EXPECT_EQ(button->isEnabled(), item.amount == 1);
        EXPECT_EQ(item.costSoft + item.costHard + item.costRare == 0, item.amount == 1);
        if (item.amount == 1)
            free = button;
    }
    ASSERT_NE(free, nullptr);
    // The hand's place was recorded before settle() and the button's centre is taken after it, so
    // the hand must point at where the button comes to rest.
    EXPECT_LT(shopProbe->handAt.front().distance(centerOf(free)), 1.0f);

    // Either of these would be a way out of an ordinary dialog; in the tutorial the shop has to
    // stay until the booster is taken.
    tap(Vec2(3, 3));
    pressBack();
    settle();
    EXPECT_EQ(topDialog(), shop);
    tap(free);
    ASSERT_EQ(shopProbe->bought.size(), 1u);
    EXPECT_EQ(shopProbe->bought.front().costSoft, 0);
}

TEST_F(BoosterDialogsTest, OnlyThePowerTileAndTheHammerHaveAHint)
{
    begin();
    const struct {
        E_BONUS_TYPE type;
        // Held as translated text, so the comparison follows the game's current language. The
        // empty string stands for a booster without a hint.
        std::string hint;
    } cases[] = {{E_BONUS_TYPE::eSpawnPower, GameText::getTranslation("Tutorial.ID_TXT_TUT_JWL_08")},
                 {E_BONUS_TYPE::eHammer, GameText::getTranslation("Tutorial.ID_TXT_TUT_JWL_06")},
                 {E_BONUS_TYPE::eReshuffle, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.type));
        Dialog_BonusShop* shop = openShop(c.type, /*tutorial=*/false);
        settle();
        EXPECT_EQ(shop->getHint()->getString(), c.hint);
        // Closed and settled in each round, so that the next booster's shop is opened on an empty
        // stack.
        shop->closeDialog();
        settle();
    }
}

TEST_F(BoosterDialogsTest, TheHelpLeadsToABoosterShopOrToTheArticle)
{
    begin();
    const struct {
        UB_Icon_Value* (Dialog_HowDoIWin::*button)() const;
        const char* shop;
    } cases[] = {{&Dialog_HowDoIWin::getHammerButton, "hammer shop"},
                 {&Dialog_HowDoIWin::getPowerButton, "power shop"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shop);
        // Notes from the previous round are dropped, so each button has to ask for its own shop.
        shopProbe->notes.clear();
        shopProbe->openDialog(E_DIALOG_TYPE::eHowDoIWin);
        settle();
        auto* help = dynamic_cast<Dialog_HowDoIWin*>(topDialog());
        ASSERT_NE(help, nullptr);
        tap((help->*c.button)());
        settle();
        EXPECT_THAT(shopProbe->notes, Contains(c.shop));
        // The probe opens no shop, so an empty stack shows that the help closed itself.
        EXPECT_EQ(topDialog(), nullptr);
    }

    shopProbe->openDialog(E_DIALOG_TYPE::eHowDoIWin);
    settle();
    auto* help = dynamic_cast<Dialog_HowDoIWin*>(topDialog());
    takeDeviceCalls();
    ASSERT_NE(help, nullptr);
    tap(help->getHelpButton());
    settle();
    EXPECT_THAT(takeDeviceCalls(), Contains(HasSubstr("showFAQ")));
    // Unlike the booster buttons, the article leaves the help open for the player to return to.
    EXPECT_EQ(topDialog(), help);
}

/// The help and the booster shops at each window height.
class BoosterDialogsLooksTest : public LooksTest<BoosterDialogsTest> {
protected:
    void SetUp() override
    {
        LooksTest::SetUp();
        begin();
    }
};

TEST_P(BoosterDialogsLooksTest, TheHelpAndTheShopsAreClearAndWorded)
{
    shopProbe->openDialog(E_DIALOG_TYPE::eHowDoIWin);
    settle();
    expectWorded(topDialog());
    photograph("how-do-i-win");
    topDialog()->closeDialog();
    settle();

    // Each screen is closed and settled before the next opens, so no photograph shows two dialogs.
    // The tutorial's shop comes last and is left open.
    expectWorded(openShop(E_BONUS_TYPE::eHammer, /*tutorial=*/false));
    photograph("booster-shop");
    topDialog()->closeDialog();
    settle();

    expectWorded(openShop(E_BONUS_TYPE::eSpawnPower, /*tutorial=*/true));
    photograph("booster-shop-tutorial");
}

INSTANTIATE_TEST_SUITE_P(Screens, BoosterDialogsLooksTest, everyWindowHeight());

} // namespace
} // namespace game
