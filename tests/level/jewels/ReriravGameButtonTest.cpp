/*
 * Plays a real level and taps its booster buttons, following what a tap does to the button, the
 * active booster, the game state, the stock and the shop. The stock decides the path: with a
 * booster in hand the tap selects it and hands the board over, without one it opens the shop. A
 * running tutorial changes both paths, so those tests set the tutorial and its step before they
 * tap. Money and stock live in the profile, which SetUp prepares before the level is entered.
 */
#include "level/jewels/ReriravGameButton.h"
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/device/GlobalSettings.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/shop/Dialog_BonusShop.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/shop/UB_ShopBonus.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "level/Manager_Level.h"
#include "level/jewels/Manager_Jewels.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"
#include "support/JavaDevice.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::HasSubstr;
using State = E_GAME_STATE_TYPE;

/// Both boosters of the sample content are unlocked by then.
constexpr int kLevel = 15;
constexpr int kGold = 1000;

class ReriravGameButtonTest : public LevelTest {
protected:
    void SetUp() override
    {
        startGame();
        // Marks levels 0 to 14 as passed with one star, which leaves level 15 as the next one to
        // play.
        for (int level = 0; level < kLevel; ++level)
            profile().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level, {E_MAP_ITEM_STATE::eOneStar, 100});
        profile().setSoftCurrency(kGold);
        GlobalSettings::getInstance()->serverOptIn = true;
        enterLevel(E_LEVEL_WORLD_TYPE::eMap, kLevel);
        // A failed assertion here keeps the test body from running, so the tests can count on an
        // idle board and two booster buttons.
        ASSERT_TRUE(advanceUntilState(State::eIdle));
        ASSERT_EQ(levelScreen()->getBoosterButtons().size(), 2u);
        // Takes the device calls made while starting up and drops them, so that a test looks at
        // its own calls.
        takeDeviceCalls();
    }

    static Data_UserStateData& profile() { return *Data_UserState::getInstance()->getUserData(); }
    // Gives null when the level has no button for that booster, so callers may only ask for the
    // two that are present.
    static ReriravGameButton* button(E_BONUS_TYPE type)
    {
        for (ReriravGameButton* button : levelScreen()->getBoosterButtons()) {
            if (button->getType() == type)
                return button;
        }
        return nullptr;
    }
    static Dialog_BasicPopupDuv* topDialog() { return levelScreen()->getPopupManager()->getCurrentDialog(); }
    static E_BONUS_TYPE activeBonus() { return cmain().managerLevel->managerJewels->getActiveBonus(); }
    static Logic_Tutorials& tutorials() { return *LogicManager::getInstance()->tutorials; }
    /// The hammer's tutorial, at that step.
    static void runTutorialAt(E_TUTORIAL_JEWEL_ACTIVE_STATE state)
    {
        // Sets both the tutorial and its step, because a step alone does not say which booster the
        // tutorial is about.
        tutorials().setCurrentTutorial(E_CRATE_REWARD_TYPE::eTutorialHammer);
        tutorials().setCurrentActiveTutorialState(state);
    }
    // Searches the direct children of the level screen and gives null when the hand is not there.
    static const Spine_Tutorial_Active_Jewel* tutorialHand()
    {
        for (const Node* child : levelScreen()->getChildren()) {
            if (const auto* hand = dynamic_cast<const Spine_Tutorial_Active_Jewel*>(child))
                return hand;
        }
        return nullptr;
    }
};

TEST_F(ReriravGameButtonTest, ChoosingABoosterInStockHandsTheBoardToItAndBack)
{
    using enum E_BONUS_TYPE;
    // With two of each in stock, a tap selects the booster and does not lead to the shop.
    profile().addBonus(eHammer, 2);
    profile().addBonus(eSpawnPower, 2);
    step();

    // Selecting changes three things together: the button's status, the active booster and the
    // game state. The rest of the test follows all three.
    tap(button(eSpawnPower));
    EXPECT_TRUE(button(eSpawnPower)->getStatus());
    EXPECT_EQ(currentState(), State::eReriravJewel);

    // Another booster takes over, and the board stays with the boosters.
    tap(button(eHammer));
    EXPECT_TRUE(button(eHammer)->getStatus());
    EXPECT_FALSE(button(eSpawnPower)->getStatus());
    EXPECT_EQ(activeBonus(), eHammer);
    EXPECT_EQ(currentState(), State::eReriravJewel);

    // A second tap on the chosen button gives it up: no booster is active, and the board returns
    // to idle.
    tap(button(eHammer));
    EXPECT_FALSE(button(eHammer)->getStatus());
    EXPECT_EQ(activeBonus(), eNil);
    EXPECT_EQ(currentState(), State::eIdle);
}

TEST_F(ReriravGameButtonTest, ABoosterThatHasRunOutIsBoughtInItsShop)
{
    ReriravGameButton* hammer = button(E_BONUS_TYPE::eHammer);
    // The stock starts at zero, so the button shows a plus in place of a number.
    ASSERT_EQ(profile().getBonus(E_BONUS_TYPE::eHammer), 0);
    EXPECT_TRUE(hammer->getPlus()->isVisible());
    EXPECT_FALSE(hammer->getCount()->isVisible());

    tap(hammer);
    advance(1.0f);
    // Opening the shop does not select the booster, so the board is not left waiting for one that
    // the player does not have.
    EXPECT_FALSE(hammer->getStatus());
    auto* shop = dynamic_cast<Dialog_BonusShop*>(topDialog());
    ASSERT_NE(shop, nullptr);
    UB_ShopBonus* single = shop->getItemButtons().front();
    // The checks below count on the first offer being a single hammer sold for gold, so this is
    // made sure of before buying.
    ASSERT_EQ(single->bonusItem.type, E_BONUS_TYPE::eHammer);
    ASSERT_EQ(single->bonusItem.amount, 1);
    const int price = single->bonusItem.costSoft;
    ASSERT_GT(price, 0);

    tap(single);
    advance(1.0f);
    EXPECT_EQ(profile().getBonus(E_BONUS_TYPE::eHammer), 1);
    EXPECT_EQ(profile().getSoftCurrency(), kGold - price);
    // A successful purchase closes the shop by itself, and the button changes from the plus to the
    // number 1.
    EXPECT_EQ(topDialog(), nullptr);
    EXPECT_FALSE(hammer->getPlus()->isVisible());
    EXPECT_TRUE(hammer->getCount()->isVisible());
    EXPECT_EQ(hammer->getCount()->getString(), "1");

    const std::string bought = "trackMap(payment_virtual, ";
    std::vector<std::string> payments;
    // Sorts out the payment reports from the other device calls. There must be exactly one, so a
    // purchase reported twice fails.
    for (const std::string& call : takeDeviceCalls()) {
        if (call.starts_with(bought))
            payments.push_back(call);
    }
    ASSERT_EQ(payments.size(), 1u);
    for (const std::string part : {"item_source=IN_GAME_BONUS_SHOP", "item_type=POWERUP", "item_name=BREAK_TILE",
                                   "item_amount=1", "diamond_spent=0"})
        EXPECT_THAT(payments.front(), HasSubstr(part));
    EXPECT_THAT(payments.front(), HasSubstr("gold_spent=" + std::to_string(price)));
    // The gold before the purchase is the full 1000, not what is left after paying.
    EXPECT_THAT(payments.front(), HasSubstr("gold_before=" + std::to_string(kGold)));
}

TEST_F(ReriravGameButtonTest, AnOfferThePlayerCannotAffordGivesNothing)
{
    // With no gold the shop still opens, but tapping the offer leaves both stock and gold at 0, so
    // the balance cannot go negative.
    profile().setSoftCurrency(0);
    tap(button(E_BONUS_TYPE::eSpawnPower));
    advance(1.0f);
    auto* shop = dynamic_cast<Dialog_BonusShop*>(topDialog());
    ASSERT_NE(shop, nullptr);
    tap(shop->getItemButtons().front());
    advance(1.0f);
    EXPECT_EQ(profile().getBonus(E_BONUS_TYPE::eSpawnPower), 0);
    EXPECT_EQ(profile().getSoftCurrency(), 0);
}

TEST_F(ReriravGameButtonTest, AChosenBoosterPulsesWhileItCanBeUsed)
{
    profile().addBonus(E_BONUS_TYPE::eHammer, 1);
    ReriravGameButton* hammer = button(E_BONUS_TYPE::eHammer);
    tap(hammer);
    EXPECT_NE(hammer->getActionByTag(ReriravGameButton::kPulseTag), nullptr);

    // Disabling fades the button to 125 and stops the pulse, but the booster stays chosen:
    // enabling it again brings the pulse back without another tap.
    hammer->setEnabled(false);
    advance(0.6f);
    EXPECT_EQ(hammer->getOpacity(), 125);
    EXPECT_EQ(hammer->getActionByTag(ReriravGameButton::kPulseTag), nullptr);
    EXPECT_FALSE(hammer->isEnabled());

    hammer->setEnabled(true);
    advance(0.6f);
    EXPECT_EQ(hammer->getOpacity(), 255);
    EXPECT_NE(hammer->getActionByTag(ReriravGameButton::kPulseTag), nullptr);

    // Going back to rest takes as long as the pulse would from there.
    const struct {
        float scale;
        float seconds;
    } cases[] = {{1.15f, 0.6f}, {1.075f, 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        hammer->setStatus(/*selected=*/true, /*animated=*/false, /*force=*/true);
        // Stops the pulse and sets the scale by hand, so that the way back starts from a known
        // size and not from wherever the pulse happened to be.
        hammer->stopActionByTag(ReriravGameButton::kPulseTag);
        hammer->setScale(c.scale);
        hammer->setStatus(/*selected=*/false, /*animated=*/true, /*force=*/false);
        // Looks 0.05 seconds before the expected end, when the button is still larger than normal,
        // and 0.05 seconds after it, when it must be exactly at rest.
        advance(c.seconds - 0.05f);
        EXPECT_GT(hammer->getScale(), 1.0f);
        advance(0.1f);
        EXPECT_FLOAT_EQ(hammer->getScale(), 1.0f);
    }
}

TEST_F(ReriravGameButtonTest, WhileTheTutorialAsksToUseTheBoosterATapKeepsItChosen)
{
    profile().addBonus(E_BONUS_TYPE::eHammer, 1);
    Logic_Tutorials& tutorials = *LogicManager::getInstance()->tutorials;
    tutorials.setCurrentTutorial(E_CRATE_REWARD_TYPE::eTutorialHammer);
    tutorials.setCurrentActiveTutorialState(E_TUTORIAL_JEWEL_ACTIVE_STATE::eUseBooster);
    ReriravGameButton* hammer = button(E_BONUS_TYPE::eHammer);
    hammer->setStatus(/*selected=*/true, /*animated=*/false, /*force=*/false);
    // Outside the tutorial this tap would give the booster up. At this step it must not, or the
    // player could leave the tutorial without a booster to use.
    tap(hammer);
    EXPECT_TRUE(hammer->getStatus());
    tap(hammer);
    EXPECT_TRUE(hammer->getStatus());
}

TEST_F(ReriravGameButtonTest, TheTutorialsFreeBoosterArrivesAMomentAfterTheTap)
{
    Logic_Tutorials& tutorials = *LogicManager::getInstance()->tutorials;
    tutorials.setCurrentTutorial(E_CRATE_REWARD_TYPE::eTutorialHammer);
    tutorials.setCurrentActiveTutorialState(E_TUTORIAL_JEWEL_ACTIVE_STATE::eBonusShop);
    auto* shop = levelScreen()->getPopupManager()->getDialog<Dialog_BonusShop>(E_DIALOG_TYPE::eBonusShop);
    ASSERT_NE(shop, nullptr);
    // The shop is filled for the tutorial before it is shown, which makes its first offer the free
    // one checked below.
    shop->updateForItemType(E_BONUS_TYPE::eHammer, /*tutorial=*/true);
    levelScreen()->getPopupManager()->showDialog(shop);
    advance(1.0f);

    UB_ShopBonus* free = shop->getItemButtons().front();
    // The offer costs nothing in any of the three currencies, so the gold must be unchanged at the
    // end.
    ASSERT_EQ(free->bonusItem.costSoft + free->bonusItem.costHard + free->bonusItem.costRare, 0);
    tap(free);
    // The booster comes between 0.5 and 0.7 seconds after the tap, and a check right after tapping
    // would still find none.
    advance(0.5f);
    EXPECT_EQ(profile().getBonus(E_BONUS_TYPE::eHammer), 0);
    advance(0.2f);
    EXPECT_EQ(profile().getBonus(E_BONUS_TYPE::eHammer), 1);
    // By the time the booster is in stock the tutorial is marked as done, and the shop closes
    // within the next second.
    EXPECT_EQ(tutorials.JewelActive_getTutorialState(), E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone);
    EXPECT_EQ(profile().getSoftCurrency(), kGold);
    advance(1.0f);
    EXPECT_EQ(topDialog(), nullptr);
}

TEST_F(ReriravGameButtonTest, TheTutorialPointsAtItsBoosterAndShutsTheRest)
{
    using enum E_BONUS_TYPE;
    runTutorialAt(E_TUTORIAL_JEWEL_ACTIVE_STATE::eInLevel);
    levelScreen()->tutorialLoadElement(E_TUTORIAL_GIRL_TYPE::eInLevel);
    // Shuts the buttons beforehand, so that an enabled hammer below must have been opened by the
    // tutorial itself.
    for (ReriravGameButton* each : levelScreen()->getBoosterButtons())
        each->setEnabledLogic(false);

    levelScreen()->onTutorialJewelActiveShowPower(eHammer);
    advance(1.0f);
    // Showing the booster moves the tutorial on from its level step to the one that waits for the
    // tap, and the pause button is shut as well.
    EXPECT_EQ(tutorials().JewelActive_getTutorialState(), E_TUTORIAL_JEWEL_ACTIVE_STATE::eSelectBooster);
    EXPECT_TRUE(button(eHammer)->isEnabled());
    EXPECT_FALSE(button(eSpawnPower)->isEnabled());
    EXPECT_FALSE(levelScreen()->getPauseButton()->isEnabled());

    // The hand points into the lower part of the hammer's button.
    const Spine_Tutorial_Active_Jewel* hand = tutorialHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isVisible());
    const Node* hammer = button(eHammer);
    // The hand's position is in the level screen's own space, so it is turned into world
    // coordinates before it is compared with the button.
    const Vec2 at = levelScreen()->convertToWorldSpace(hand->getPosition());
    const Vec2 middle = centerOf(hammer);
    const float height = hammer->getBoundingBox().size.height;
    EXPECT_NEAR(at.x, middle.x, 1.0f);
    EXPECT_LT(at.y, middle.y);
    // The hand must lie between the button's middle and its lower edge, half a height further
    // down.
    EXPECT_GT(at.y, middle.y - height / 2);
}

TEST_F(ReriravGameButtonTest, TheTutorialStepsOnWithTheTapsItAsksFor)
{
    using Step = E_TUTORIAL_JEWEL_ACTIVE_STATE;
    const struct {
        Step step;
        int stock;
        Step next;
        E_BONUS_TYPE active;
    } cases[] = {
        // The tutorial's own booster is chosen, and the board waits for the tutorial, not for the booster.
        {Step::eSelectBooster, 1, Step::eUseBooster, E_BONUS_TYPE::eHammer},
        // Without a booster the tutorial waits, and no shop opens.
        {Step::eSelectBooster, 0, Step::eSelectBooster, E_BONUS_TYPE::eNil},
        // Once the booster is used up, the tap leads on to the tutorial's own shop, not to the plain one.
        {Step::eSelectAgain, 0, Step::eBonusShop, E_BONUS_TYPE::eNil},
    };
    ReriravGameButton* hammer = button(E_BONUS_TYPE::eHammer);
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.step));
        // Adds the difference to the wanted stock, which may be negative. The second case starts
        // with the hammer left from the first, so 0 - 1 takes it away.
        profile().addBonus(E_BONUS_TYPE::eHammer, c.stock - profile().getBonus(E_BONUS_TYPE::eHammer));
        // Clears the choice made by the previous case, so that the active booster checked below
        // comes from this tap.
        cmain().managerLevel->managerJewels->setActiveBonus(E_BONUS_TYPE::eNil);
        hammer->setStatus(/*selected=*/false, /*animated=*/false, /*force=*/false);
        runTutorialAt(c.step);
        step();

        tap(hammer);
        step();
        EXPECT_EQ(tutorials().JewelActive_getTutorialState(), c.next);
        EXPECT_EQ(activeBonus(), c.active);
        // Outside the tutorial, choosing a booster in stock changes the state to the booster's
        // own. Here the board stays idle in all three cases.
        EXPECT_EQ(currentState(), State::eIdle);
        // Even the step that leads to the shop opens no dialog from the button; the tap just moves
        // the tutorial on.
        EXPECT_EQ(topDialog(), nullptr);
    }
    // The last tap let the booster go at once.
    EXPECT_FALSE(hammer->getStatus());
}

} // namespace
} // namespace game
