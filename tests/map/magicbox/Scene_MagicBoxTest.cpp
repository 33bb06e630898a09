/*
 * Plays the magic box screen with taps and simulated time, and compares what the player owns with
 * what the reward screen lists. The tests enter through openBox, which sets the token count and,
 * where it matters, the tutorial state; they then tap a button, wait for the dialog it leads to
 * and read the balance. Rules, config and settings are shared state that some tests change in
 * place, so such a change has to come before the tap that depends on it. The last suite walks
 * through the whole screen at three window sizes, takes screenshots and checks the layout.
 */
#include "map/magicbox/Scene_MagicBox.h"
#include "animations/effects/EffectSkeletons.h"
#include "animations/tutorial/Spine_Tutorial_Active_Jewel.h"
#include "core/CMain.h"
#include "core/device/GlobalSettings.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateJewel.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "engine/nodes/Sprite.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/tutorial/TutorialBubble.h"
#include "gui/widgets/DisabledGUIIndicator.h"
#include "map/magicbox/MagicBoxTest.h"
#include "rules/LogicManager.h"
#include "rules/economy/Logic_MagicBox.h"
#include "rules/jewels/Logic_Rerirav.h"
#include "rules/progress/Logic_Tutorials.h"
#include "rules/time/Manager_Life.h"
#include "rules/time/Manager_Timer.h"
#include "support/Dialogs.h"
#include "support/JavaDevice.h"
#include "support/JavaSandbox.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::Contains;
using testing::Not;
using BoxState = E_TUTORIAL_MAGICBOX_STATE;
using Dialog = E_DIALOG_TYPE;

// Has to exceed the wait between two token videos: the video test opens the screen again after a
// video that started the cool-down and then needs an enabled button.
constexpr auto kCoolDownPassed = std::chrono::hours(24);
constexpr float kTickSeconds = 1.5f;
// Counted from the tap. It has to end before the reward screen opens, or the shots would show the
// dialog in place of the flying token.
constexpr float kMidFlightSeconds = 0.4f;

// Adds nothing to the fixture. It gives these tests a suite name apart from the looks tests, which
// share the same base but take a window size.
class MagicBoxScreenTest : public MagicBoxTest {};

/// The chance texts that hang below a button.
std::vector<const Label*> textsBelow(const Node* button)
{
    std::vector<const Label*> texts;
    for (const Node* child : button->getChildren()) {
        // A child's position is in the button's own space, where zero is the lower edge, so the
        // texts inside the button are left out. Children that are no labels give null and stop
        // before the position is read.
        if (const auto* label = dynamic_cast<const Label*>(child); label && label->getPositionY() <= 0.0f)
            texts.push_back(label);
    }
    return texts;
}

// Plays eight rounds on one screen, switching between one and three spins under different seeds.
// Each round checks two moments: the price is gone as soon as the token flies, and once the reward
// screen is up the wallet differs from its earlier state by exactly the listed rewards and the
// price.
TEST_F(MagicBoxScreenTest, OneAndThreeTokensPayExactlyWhatTheRewardScreenShows)
{
    // The rounds cost 4 x 1 + 4 x 3 = 16 tokens, so 20 last to the end even if no draw pays tokens
    // back.
    Scene_MagicBox* box = openBox(/*tokens=*/20);
    ASSERT_NE(box, nullptr);
    Logic_Rerirav::gainJewel(Data_GameConfig::getInstance()->getTutorialMagicbox().secondDropValue);
    // Some lives are missing, so that lives can drop and fill up.
    cmain().managerLife->removeLife();
    cmain().managerLife->removeLife();

    const struct {
        int spins;
        std::uint32_t seed;
    } cases[] = {{1, 1}, {3, 2}, {1, 3}, {3, 4}, {1, 5}, {3, 6}, {1, 7}, {3, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.spins << " spins, seed " << c.seed);
        // Set before the tap, because the draw follows from it. The trace above names the spins
        // and the seed, which is enough to find the round that failed.
        setSeed(c.seed);
        // The wallet carries over from round to round, so the snapshot is taken anew each time,
        // and before the tap because the tap already takes the tokens.
        const Wallet before = Wallet::now();

        tap(c.spins == 1 ? static_cast<Node*>(box->getButtonSpinn()) : box->getButtonSpinn3());
        advance(kTapSeconds);
        // The price is taken at the start and not with the reward: in the first round the balance
        // goes from 20 to 19 while the token still flies.
        EXPECT_EQ(data().getRareCurrency(), before.tokens - c.spins);
        EXPECT_EQ(box->getSpinCount(), c.spins);
        // The lock covers the other buttons too, not just the tapped one. The same set is checked
        // again after the reward screen closes, when all of them must be back.
        for (const MenuItem* button : buttonsOf(box))
            EXPECT_FALSE(button->isEnabled()) << "while the token flies";

        auto* shown = waitForDialog<Dialog_RewardScreen>(Dialog::eRewardScreen, kOpeningSeconds);
        ASSERT_NE(shown, nullptr);
        // These seeds are expected to miss the jackpot, which would show the dream prize and no
        // video. A change to the order of the random draws can therefore call for other seeds.
        EXPECT_FALSE(shown->isDreamPrize());
        EXPECT_TRUE(shown->isVideoAllowed());
        ASSERT_FALSE(shown->getRewards().empty());
        // One spin lists exactly one reward. For three spins only the lower bound is fixed, so a
        // longer list passes as well.
        if (c.spins == 1)
            EXPECT_EQ(shown->getRewards().size(), 1u);
        else
            EXPECT_GE(shown->getRewards().size(), 3u);
        // Comparing whole wallets catches both directions: a reward that is listed but not paid,
        // and one that is paid but not listed.
        EXPECT_EQ(Wallet::now(), before.after(shown->getRewards(), /*paid=*/c.spins));

        // The next round taps the box again, so a reward screen that stays open has to end the
        // test here.
        ASSERT_TRUE(closeRewardScreen());
        for (const MenuItem* button : buttonsOf(box))
            EXPECT_TRUE(button->isEnabled()) << "after the reward screen";
    }
}

// Two tokens are one short for three spins but enough for one. The same screen thus shows the
// refusal first and then, with the exchange closed, that a single spin still works.
TEST_F(MagicBoxScreenTest, WithTooFewTokensSpinThreeOpensTheTokenExchangeAndTakesNothing)
{
    Scene_MagicBox* box = openBox(/*tokens=*/2);
    ASSERT_NE(box, nullptr);
    // Forgets the sounds played so far, so that the one looked for below must come from the tap.
    audio().effects.clear();

    tap(box->getButtonSpinn3());
    EXPECT_NE(waitForDialog(Dialog::eCurrencyExchangeRare, kDialogSeconds), nullptr);
    EXPECT_THAT(audio().playedFiles(), Contains(testing::HasSubstr("Not_enough_currency_01")));
    EXPECT_EQ(data().getRareCurrency(), 2);
    // A hidden token together with the unchanged balance shows that the spin never began, rather
    // than being started and paid back.
    EXPECT_FALSE(box->getFlyingToken()->isVisible());
    closeDialogsByBackKey(1);
    ASSERT_EQ(topDialog(), nullptr);

    tap(box->getButtonSpinn());
    advance(kTapSeconds);
    // 2 - 1 = 1, so the refused attempt has cost nothing.
    EXPECT_EQ(data().getRareCurrency(), 1);
    EXPECT_TRUE(box->getFlyingToken()->isVisible());
    EXPECT_NE(waitForDialog(Dialog::eRewardScreen, kOpeningSeconds), nullptr);
}

// Three tokens pay for exactly one triple spin. Although each of its draws hits, the jackpot is
// paid once: the screen lists the configured prizes a single time, and the wallet gains just those
// and loses three tokens.
TEST_F(MagicBoxScreenTest, AJackpotShowsTheDreamPrizeWithoutTheVideoAndPaysItAll)
{
    Scene_MagicBox* box = openBox(/*tokens=*/3);
    ASSERT_NE(box, nullptr);
    // Every draw of the three hits.
    const_cast<S_CFG_MAGIC_BOX_CHANCES&>(Data_GameConfig::getInstance()->getMagicBoxChances()).jackpotChance = 100;
    const Wallet before = Wallet::now();

    tap(box->getButtonSpinn3());
    auto* shown = waitForDialog<Dialog_RewardScreen>(Dialog::eRewardScreen, kOpeningSeconds);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isDreamPrize());
    EXPECT_FALSE(shown->isVideoAllowed());
    const std::vector<S_MAGIC_BOX_REWARD>& jackpot = Data_GameConfig::getInstance()->getMagicBoxJackpot();
    // The sizes have to agree before the loop, which reads the shown list at the jackpot's
    // positions and would run past the end of a shorter one.
    ASSERT_EQ(shown->getRewards().size(), jackpot.size());
    for (std::size_t i = 0; i < jackpot.size(); ++i) {
        EXPECT_EQ(shown->getRewards()[i].type, jackpot[i].type);
        EXPECT_EQ(shown->getRewards()[i].amount, jackpot[i].amount);
    }
    EXPECT_EQ(Wallet::now(), before.after(jackpot, /*paid=*/3));
}

// Builds the expected texts from the config in its own order and compares them with the labels on
// the art, so a label that is missing, extra or out of order fails.
TEST_F(MagicBoxScreenTest, TheJackpotArtCarriesTheConfiguredAmounts)
{
    Scene_MagicBox* box = openBox(/*tokens=*/0);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> expected;
    for (const S_MAGIC_BOX_REWARD& prize : Data_GameConfig::getInstance()->getMagicBoxJackpot()) {
        using enum E_MAGIC_BOX_REWARD;
        // Only these four types carry a number on the art. A gold prize of 500 adds "500", while a
        // prize of another type adds nothing.
        if (prize.type == eGold || prize.type == eDiamonds || prize.type == eHammer || prize.type == eSpawnPower)
            expected.push_back(std::to_string(prize.amount));
    }
    // With no counted prize in the jackpot, two empty lists would be equal and the test would
    // prove nothing.
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> shown;
    for (const auto& label : box->getJackpotLabels()) {
        shown.push_back(label->getString());
        // Each hangs from its bone, which lies near the art's middle rather than at the scene's corner.
        EXPECT_LT(label->getPosition().distance(box->getJackpotEffects()->getPosition()), 150.0f);
    }
    EXPECT_EQ(shown, expected);
}

/// What the video button does for each way a video can go.
TEST_F(MagicBoxScreenTest, AWatchedTokenVideoGivesOneTokenAndStartsTheCoolDown)
{
    using Overlay = E_DISABLED_GUI_INDICATOR_STATE;
    // Tokens and cool-down do not go together in each case: a failed video pays nothing but still
    // starts the wait, while without the opt-in no video is requested and the next one stays
    // available.
    const struct {
        const char* name;
        bool optIn;
        SandboxOutcome outcome;
        int tokensGained;
        Dialog dialog;
        bool coolDown;
    } cases[] = {
        {"watched", true, SandboxOutcome::eSucceed, 1, Dialog::eRewardScreen, true},
        {"failed", true, SandboxOutcome::eFail, 0, Dialog::eMessageBox, true},
        {"not opted in", false, SandboxOutcome::eSucceed, 0, Dialog::eEnableAds, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with an empty balance, so the number of tokens gained is also the
        // balance expected afterwards.
        Scene_MagicBox* box = openBox(/*tokens=*/0);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getButtonVideo(), nullptr);
        // Changed while the screen is already open. The button has to be enabled in all three
        // cases, so the missing opt-in shows only once it is tapped.
        GlobalSettings::getInstance()->adsOptIn = c.optIn;
        // Past the cool-down of the video before, and past the timers' next tick.
        advanceClock(kCoolDownPassed);
        advance(kTickSeconds);
        ASSERT_TRUE(box->getButtonVideo()->isEnabled());
        // Empties the log of device calls, so that the search for the ad call below sees only what
        // the tap causes.
        takeDeviceCalls();

        // The outcome has to be in place before the tap, since the tap is what requests the video.
        setSandboxOutcome("video", c.outcome);
        tap(box->getButtonVideo());
        awaitSandbox();
        auto* shown = waitForDialog(c.dialog, kOpeningSeconds);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(data().getRareCurrency(), c.tokensGained);
        // The matcher's result is taken as a bool, so one line demands the call where the player
        // opted in and its absence where not.
        EXPECT_EQ(testing::Value(takeDeviceCalls(), Contains("displayVideoAd()")), c.optIn);
        EXPECT_EQ(!cmain().managerTimer->getTokenAdsAvailable(), c.coolDown);
        // Only the watched video ends in a reward screen. For the other two dialogs the cast gives
        // null and the block is skipped.
        if (auto* rewards = dynamic_cast<Dialog_RewardScreen*>(shown)) {
            ASSERT_EQ(rewards->getRewards().size(), 1u);
            EXPECT_EQ(rewards->getRewards()[0].type, E_MAGIC_BOX_REWARD::eTokens);
            EXPECT_EQ(rewards->getRewards()[0].amount, 1);
            EXPECT_FALSE(rewards->isVideoAllowed());
        }
        ASSERT_TRUE(closeRewardScreen());
        advance(kTapSeconds);
        if (c.coolDown) {
            EXPECT_FALSE(box->getButtonVideo()->isEnabled());
            const auto* overlay = overlayOf(box->getButtonVideo());
            ASSERT_NE(overlay, nullptr);
            EXPECT_EQ(overlay->getState(), Overlay::eCountDown);
        }
        // Leaves the screen so that the next case can open it anew.
        ASSERT_NE(leaveForTheMap(box), nullptr);
    }
}

// Measures the widths with the video button present, then enters again without it and expects the
// same numbers, so the spin buttons must not spread into the free space.
TEST_F(MagicBoxScreenTest, WithoutTheAdsFeatureThereIsNoVideoButtonAndTheSpinButtonsKeepTheirWidth)
{
    Scene_MagicBox* box = openBox(/*tokens=*/0);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->getButtonVideo(), nullptr);
    const float one = box->getButtonSpinn()->getContentSize().width;
    const float three = box->getButtonSpinn3()->getContentSize().width;
    EXPECT_EQ(one, three);
    EXPECT_EQ(box->getButtonVideo()->getContentSize().width, one);
    ASSERT_NE(leaveForTheMap(box), nullptr);

    // Switched between two visits, because the screen without the feature has no button at all
    // rather than a hidden one. The pointer is taken again below, since the old one belongs to the
    // screen that was left.
    GlobalSettings::getInstance()->adsFeature = false;
    box = enterBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getButtonVideo(), nullptr);
    EXPECT_EQ(box->getButtonSpinn()->getContentSize().width, one);
    EXPECT_EQ(box->getButtonSpinn3()->getContentSize().width, three);
}

TEST_F(MagicBoxScreenTest, TheMapButtonAndTheBackKeyLeaveForTheLastPlayedWorld)
{
    // The screen is gone after each way out, so each pass opens its own.
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "map button");
        Scene_MagicBox* box = openBox(/*tokens=*/0);
        ASSERT_NE(box, nullptr);
        if (byBackKey)
            pressBack();
        else
            tap(box->getButtonMap());
        EXPECT_TRUE(advanceUntil([] { return map() != nullptr; }, kSwitchSeconds));
    }
}

// With no tokens the tutorial could not be played, so entering hands over one. That single token
// covers spin one, and the other buttons stay locked.
TEST_F(MagicBoxScreenTest, EnteringAtTheFirstSpinWithoutTokensGivesOneAndLeavesOnlySpinOne)
{
    Scene_MagicBox* box = openBox(/*tokens=*/0, BoxState::eFirstSpin);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(data().getRareCurrency(), 1);
    // The state has moved on although nothing was spun yet: entering the screen advances it, not
    // the spin.
    EXPECT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eSecondSpin);
    EXPECT_TRUE(box->getButtonSpinn()->isEnabled());
    EXPECT_FALSE(box->getButtonSpinn3()->isEnabled());
    EXPECT_FALSE(box->getButtonVideo()->isEnabled());
    EXPECT_FALSE(box->getButtonMap()->isEnabled());
    ASSERT_NE(box->getTutorialHand(), nullptr);
    EXPECT_TRUE(box->getTutorialHand()->isVisible());
    ASSERT_NE(box->getTutorialBubbleBox(), nullptr);
    EXPECT_EQ(box->getTutorialBubbleBox()->getText(),
              CMain::getTranslation(Data_GameConfig::getInstance()->getTutorialMagicbox().magicBoxScreenTextFirst));

    // Spin three is out of reach, so the touch only dismisses the tutorial.
    tap(box->getButtonSpinn3());
    advance(kTapSeconds);
    EXPECT_EQ(tutorials().MagicBox_getTutorialState(), BoxState::eDone);
    EXPECT_EQ(box->getTutorialHand(), nullptr) << "removed and forgotten";
    // The one token is still there, so the touch did not start a spin on its way through.
    EXPECT_EQ(data().getRareCurrency(), 1);
}

// The amount of a jewel reward comes from the level of the owned jewel and not from the drop
// table, so the test reads it there and expects it both on the screen and in the collected count.
TEST_F(MagicBoxScreenTest, ASingleJewelRewardShowsTheDropThatItPays)
{
    Scene_MagicBox* box = openBox(/*tokens=*/1);
    ASSERT_NE(box, nullptr);
    // Every single spin draws the jewel.
    auto& table =
        const_cast<std::vector<S_MAGIC_BOX_REWARD>&>(Data_GameConfig::getInstance()->getArrMagicBoxDropTable());
    for (S_MAGIC_BOX_REWARD& entry : table)
        entry.chance = entry.type == E_MAGIC_BOX_REWARD::eJewel ? 1.0f : 0.0f;
    const int jewelId = Data_GameConfig::getInstance()->getTutorialMagicbox().secondDropValue;
    // The jewel has to be owned first, because the drop size is read from its current level and
    // the lookup below must find it.
    Logic_Rerirav::gainJewel(jewelId);
    const Data_UserStateJewel* jewel = Logic_Rerirav::getJewelByID(jewelId);
    ASSERT_NE(jewel, nullptr);
    const int drop = jewel->getJewelLevelValues().dropInMagicBox;
    // A drop of zero would let the final comparison pass without anything being paid.
    ASSERT_GT(drop, 0);
    // Copied before the spin, while the jewel pointer keeps showing the live count. With 2
    // collected and a drop of 3, the last check expects 5.
    const int collected = jewel->getJewelCollectedStuff();

    tap(box->getButtonSpinn());
    auto* shown = waitForDialog<Dialog_RewardScreen>(Dialog::eRewardScreen, kOpeningSeconds);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->getRewards().size(), 1u);
    EXPECT_EQ(shown->getRewards()[0].type, E_MAGIC_BOX_REWARD::eJewel);
    EXPECT_EQ(shown->getRewards()[0].itemId, jewelId);
    EXPECT_EQ(shown->getRewards()[0].amount, drop);
    EXPECT_EQ(jewel->getJewelCollectedStuff(), collected + drop);
}

class MagicBoxLooksTest : public MagicBoxTest, public testing::WithParamInterface<Size> {
protected:
    std::string shotName(const std::string& what) const
    {
        // For "at_rest" at 537 x 716 this gives magic_box_at_rest_537x716. The size keeps the runs
        // from overwriting each other's shots, and the cast drops the decimals that a float would
        // print.
        return "magic_box_" + what + "_" + std::to_string(static_cast<int>(GetParam().width)) + "x" +
               std::to_string(static_cast<int>(GetParam().height));
    }
};

// One long walk whose order matters: the tutorial visit comes first, then a normal visit with a
// single spin, and the jackpot last, because the raised chance would also turn the earlier spins
// into jackpots.
TEST_P(MagicBoxLooksTest, TheScreenAtRestMidSpinAtTheJackpotAndInTheTutorial)
{
    // Set before the screen is opened, so that it is laid out for this size.
    setWindowSize(GetParam().width, GetParam().height);
    Scene_MagicBox* box = openBox(/*tokens=*/5, BoxState::eFirstSpin);
    ASSERT_NE(box, nullptr);
    advance(kDialogSeconds);
    saveScreenshot(shotName("tutorial"));
    // The hand points in at spin one's left edge and leaves its text free.
    const UB_Value_ValueIcon* spin = box->getButtonSpinn();
    ASSERT_NE(box->getTutorialHand(), nullptr);
    const float pointedAt = box->getTutorialHand()->getPositionX();
    EXPECT_GT(pointedAt, spin->getBoundingBox().minX());
    // The label's box is in the button's space, so its left edge is converted before it is
    // compared with the hand.
    EXPECT_LT(pointedAt, spin->convertToWorldSpace(spin->leftLabel->getBoundingBox().origin).x);
    tap(box->getButtonSpinn());
    advance(kMidFlightSeconds);
    saveScreenshot(shotName("tutorial_second_text"));
    ASSERT_NE(waitForDialog(E_DIALOG_TYPE::eRewardScreen, kOpeningSeconds), nullptr);
    ASSERT_TRUE(closeRewardScreen());

    // Five tokens cover this visit: one for the single spin and three for the triple, with one to
    // spare.
    box = openBox(/*tokens=*/5);
    ASSERT_NE(box, nullptr);
    saveScreenshot(shotName("at_rest"));
    const Rect screen{Vec2(), winSize()};
    for (const MenuItem* button : buttonsOf(box)) {
        const Rect bounds = button->getBoundingBox();
        // With two opposite corners inside the screen, the whole upright rectangle is inside.
        EXPECT_TRUE(screen.contains(bounds.origin) && screen.contains({bounds.maxX(), bounds.maxY()}));
    }
    EXPECT_FALSE(box->getButtonSpinn()->getBoundingBox().intersects(box->getButtonSpinn3()->getBoundingBox()));
    EXPECT_FALSE(box->getButtonVideo()->getBoundingBox().intersects(box->getButtonSpinn()->getBoundingBox()));
    // The buttons grow to equal widths, and what stands at their middle stays there.
    for (const UB_Value_ValueIcon* button : {box->getButtonSpinn(), box->getButtonSpinn3()}) {
        const std::vector<const Label*> texts = textsBelow(button);
        // Without any text the loop below would check nothing and still pass.
        EXPECT_FALSE(texts.empty());
        for (const Label* text : texts)
            EXPECT_FLOAT_EQ(text->getPositionX(), button->getContentSize().width / 2) << text->getString();
    }
    const auto* overlay = overlayOf(box->getButtonVideo());
    ASSERT_NE(overlay, nullptr);
    // The overlay's position is in the button's own space, so on a button of 200 x 80 it has to be
    // (100, 40).
    EXPECT_EQ(overlay->getPosition(), box->getButtonVideo()->getContentSize().center());

    tap(box->getButtonSpinn());
    advance(kMidFlightSeconds);
    saveScreenshot(shotName("mid_spin"));
    ASSERT_NE(waitForDialog(E_DIALOG_TYPE::eRewardScreen, kOpeningSeconds), nullptr);
    ASSERT_TRUE(closeRewardScreen());

    const_cast<S_CFG_MAGIC_BOX_CHANCES&>(Data_GameConfig::getInstance()->getMagicBoxChances()).jackpotChance = 100;
    tap(box->getButtonSpinn3());
    ASSERT_NE(waitForDialog(E_DIALOG_TYPE::eRewardScreen, kOpeningSeconds), nullptr);
    advance(kDialogSeconds);
    saveScreenshot(shotName("jackpot"));
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, MagicBoxLooksTest,
                         testing::Values(Size{537.0f, 716.0f}, Size{1080.0f, 1920.0f}, Size{1080.0f, 2400.0f}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // floats are cut to whole numbers: 537.0 and 716.0 become "537x716".
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

} // namespace
} // namespace game
