/*
 * Checks how a player gets lives back: by diamonds, by a video, through friends, by waiting, and
 * by the full set given once after the first loss. SetUp enters the lives screen; a test then sets
 * lives and balances, opens a dialog from the counter or through onOutOfLifes(), and reads what
 * the screen noted. The tutorial flag for a first loss decides which dialog a lack of lives opens,
 * so it must be set before opening. Time moves in two steps: advanceClock() shifts the clock, and
 * advance() lets the game run and notice it.
 */
#include "animations/heroine/Spine_Duv_Popup.h"
#include "core/CMain.h"
#include "core/constants/GuiConstants.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserStateTutorial.h"
#include "dialogs/shop/Dialog_FirstLostAllLives.h"
#include "dialogs/shop/Dialog_RefillLives.h"
#include "dialogs/shop/LivesScreen.h"
#include "engine/nodes/Label.h"
#include "gui/NodeLayout.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/popups/Dialog_MessageBox.h"
#include "gui/widgets/DisabledGUIIndicator.h"
#include "rules/time/Manager_Timer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using namespace support;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = E_DISABLED_GUI_INDICATOR_STATE;

// The tables below are worked out from this maximum and the price; SetUp compares both with the
// loaded configuration.
constexpr int kMaxLives = 5;
constexpr int kRefillPrice = 10;
// The time in which one life grows back.
constexpr auto kRechargeTime = 20min;
// Moving the clock by this much makes a video available again after an earlier one.
constexpr auto kVideoCoolDown = 1h;

// Searches direct children only and returns null for a button without an overlay. The tests use
// the result unchecked, so they may pass only buttons that have one.
const DisabledGUIIndicator* overlayOf(const Node* button)
{
    for (const Node* child : button->getChildren()) {
        if (const auto* overlay = dynamic_cast<const DisabledGUIIndicator*>(child))
            return overlay;
    }
    return nullptr;
}

// Compares these three fields and ignores whatever else a reward carries.
bool sameReward(const S_MAGIC_BOX_REWARD& a, const S_MAGIC_BOX_REWARD& b)
{
    return a.type == b.type && a.itemId == b.itemId && a.amount == b.amount;
}

// The itemId is left at its default, so a reward of lives that names an item does not match.
MATCHER_P(IsLives, amount, "")
{
    return sameReward(arg, S_MAGIC_BOX_REWARD{.type = E_MAGIC_BOX_REWARD::eLives, .amount = amount});
}

class LivesDialogsTest : public LivesTest {
protected:
    void SetUp() override
    {
        startOnLivesScreen();
        // A failed assertion in SetUp keeps the test body from running, so a changed configuration
        // shows up here and not as a string of puzzling failures further down.
        ASSERT_EQ(Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().LivesMax, kMaxLives);
        ASSERT_EQ(Data_GameConfig::getInstance()->getCFGExchangeAndCurrency().HardToLiveConversion, kRefillPrice);
    }

    Dialog_RefillLives* openFromCounter()
    {
        tap(screen->_livesButton);
        settle();
        return current<Dialog_RefillLives>();
    }

    /// What the scene does when Play finds no life.
    Dialog_BasicPopupDuv* openForLackOfLives()
    {
        // The result keeps its base type because either the refill or the first-loss gift may come
        // up.
        screen->onOutOfLifes();
        settle();
        return stack().getCurrentDialog();
    }

    // False makes the next lack of lives count as the first one and brings the gift; true brings
    // the refill.
    static void setLostAllLivesBefore(bool lost)
    {
        Data_UserState::getInstance()->getUserTutorial()->setLostAllLives(lost);
    }

    void watchVideo(Dialog_RefillLives* dialog, SandboxOutcome outcome)
    {
        // The outcome has to be in place before the tap, because the tap starts the video.
        setSandboxOutcome("video", outcome);
        tap(dialog->getVideoButton());
        awaitSandbox();
    }

    static Manager_Timer& coolDowns() { return *CMain::getInstance()->managerTimer; }
};

TEST_F(LivesDialogsTest, TheOffersFollowTheLivesLeft)
{
    // The refill is sold only at 0 lives, the video is offered below the maximum, and at 5 of 5
    // only the message about full lives remains.
    const struct {
        int lives;
        bool refill, video, full;
    } cases[] = {
        {0, true, true, false},
        {1, false, true, false},
        {4, false, true, false},
        {kMaxLives, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lives);
        setLives(c.lives);
        Dialog_RefillLives* dialog = openFromCounter();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getCaption()->getString(), CMain::getTranslation("Lives.ID_TXT_POP_HEAD_LIFES"));
        EXPECT_EQ(dialog->getCurrencyButton()->isEnabled(), c.refill);
        EXPECT_EQ(dialog->getVideoButton()->isEnabled(), c.video);
        // The overlay has to agree with the enabled state; no cool-down is running here, so an
        // unavailable video shows no countdown.
        EXPECT_EQ(overlayOf(dialog->getVideoButton())->getState(), c.video ? State::eAvailable : State::eNotAvailable);
        EXPECT_EQ(dialog->getFullLivesLabel()->isVisible(), c.full);
        EXPECT_EQ(dialog->getCaption()->isVisible(), !c.full);
        EXPECT_EQ(dialog->getCurrencyButton()->isVisible(), !c.full);
        // Not signed in, the player has no friends to ask.
        EXPECT_EQ(dialog->getFriendButton(), nullptr);
        // Checks from top to bottom, with y growing upwards, that heading, video button and refill
        // button do not overlap and that the last stays above the lower edge. With full lives the
        // heading and the refill are hidden, so there is nothing to compare.
        if (!c.full) {
            EXPECT_GT(dialog->getCaption()->getBoundingBox().minY(), dialog->getVideoButton()->getBoundingBox().maxY());
            EXPECT_GT(dialog->getVideoButton()->getBoundingBox().minY(),
                      dialog->getCurrencyButton()->getBoundingBox().maxY());
            EXPECT_GT(dialog->getCurrencyButton()->getBoundingBox().minY(), dialog->getTouchRect().minY());
        }
        dialog->closeDialog();
        settle();
    }
}

TEST_F(LivesDialogsTest, ANameOnTheHeadingCountsTheLivesLeftForLackOfThem)
{
    // Without this the case with 0 lives would open the first-loss gift and the cast below would
    // give null.
    setLostAllLivesBefore(true);
    // One life has a wording of its own, while 0 and 3 share the plural form.
    const struct {
        int lives;
        const char* heading;
    } cases[] = {{0, "0 lives left"}, {1, "Only 1 life left"}, {3, "3 lives left"}};
    for (const auto& c : cases) {
        setLives(c.lives);
        auto* dialog = dynamic_cast<Dialog_RefillLives*>(openForLackOfLives());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getRefillType(), E_REFILL_TYPE::eOutOfLives);
        EXPECT_EQ(dialog->getCaption()->getString(), c.heading);
        dialog->closeDialog();
        settle();
    }
}

TEST_F(LivesDialogsTest, DiamondsRefillAllLivesOnlyWhenThereAreEnough)
{
    // The exact price and one diamond less: 10 pays and leaves 0, 9 pays nothing and stays 9.
    const struct {
        int diamonds;
        bool paid;
    } cases[] = {{kRefillPrice, true}, {kRefillPrice - 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diamonds);
        setLives(0);
        data().setHardCurrency(c.diamonds);
        // The screen keeps its notes across rounds, so the paid case would otherwise leave its
        // reward for the unpaid one.
        screen->rewards.clear();
        screen->shopVisits.clear();
        Dialog_RefillLives* dialog = openFromCounter();
        GlobalSettings::getInstance()->serverOptIn = true;
        // Discards the calls made while opening, so that the payments counted below belong to the
        // tap.
        takeDeviceCalls();
        tap(dialog->getCurrencyButton());
        step();
        std::vector<std::string> payments;
        std::ranges::copy_if(takeDeviceCalls(), std::back_inserter(payments),
                             [](const std::string& call) { return call.starts_with("trackMap(payment_virtual,"); });
        if (c.paid) {
            ASSERT_EQ(payments.size(), 1u);
            // The item amount is the full set of 5 lives, sold as one purchase for 10 diamonds.
            for (const char* entry : {"item_source=LIFE_DIALOG", "item_name=LIFE", "item_amount=5", "diamond_spent=10"})
                EXPECT_THAT(payments[0], HasSubstr(entry));
        } else {
            EXPECT_THAT(payments, IsEmpty());
        }
        EXPECT_EQ(lives(), c.paid ? kMaxLives : 0);
        EXPECT_EQ(data().getHardCurrency(), c.paid ? 0 : c.diamonds);
        if (c.paid) {
            EXPECT_THAT(screen->rewards, ElementsAre(IsLives(kMaxLives)));
            EXPECT_THAT(screen->shopVisits, IsEmpty());
            // The rewards lie over the refill dialog and have to be tapped away before it is on
            // top again.
            tapThroughRewards();
            // Back after the rewards, with full lives.
            ASSERT_EQ(current<Dialog_RefillLives>(), dialog);
            EXPECT_TRUE(dialog->getFullLivesLabel()->isVisible());
        } else {
            EXPECT_THAT(screen->rewards, IsEmpty());
            // The shop is asked for the missing amount only: 10 - 9 = 1 diamond.
            EXPECT_THAT(screen->shopVisits,
                        ElementsAre(ProbeScreen::ShopVisit{E_SHOP_ORIGIN::eRefillLives, E_CURRENCY_TYPE::eHard, 1}));
        }
        stack().getCurrentDialog()->closeDialog();
        settle();
    }
}

TEST_F(LivesDialogsTest, AWatchedVideoGivesALifeAndTheCoolDownRunsFromItsStart)
{
    optInToAds(true);
    // Two lives leave room for one more without reaching the maximum, so 3 afterwards is exactly
    // the video's gift.
    setLives(2);
    Dialog_RefillLives* dialog = openFromCounter();
    watchVideo(dialog, SandboxOutcome::eSucceed);
    EXPECT_EQ(lives(), 3);
    EXPECT_THAT(screen->rewards, ElementsAre(IsLives(1)));
    // Already unavailable while the rewards are still showing, so the cool-down does not wait for
    // the player to return to the dialog.
    EXPECT_FALSE(coolDowns().getLifeAdsAvailable());

    tapThroughRewards();
    ASSERT_EQ(current<Dialog_RefillLives>(), dialog);
    // With 3 of 5 lives the video would normally be offered, so it is the cool-down that disables
    // it, as the countdown confirms.
    EXPECT_FALSE(dialog->getVideoButton()->isEnabled());
    EXPECT_EQ(overlayOf(dialog->getVideoButton())->getState(), State::eCountDown);
}

TEST_F(LivesDialogsTest, AVideoThatFailsOrIsLeftGivesNothing)
{
    optInToAds(true);
    for (const SandboxOutcome outcome : {SandboxOutcome::eFail, SandboxOutcome::eCancel}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        screen->notes.clear();
        // Past the cool-down of the video before.
        advanceClock(kVideoCoolDown);
        // The shifted clock takes effect only once the game runs on for a moment.
        advance(1.5f);
        // Has to follow the shift of the clock: in an hour 60 / 20 = 3 lives grow back, which
        // would spoil a count set earlier.
        setLives(2);
        Dialog_RefillLives* dialog = openFromCounter();
        watchVideo(dialog, outcome);
        settle();
        EXPECT_EQ(lives(), 2);
        EXPECT_THAT(screen->rewards, IsEmpty());
        // A failure is explained in a message box that covers the refill and must be confirmed
        // first. Leaving the video was the player's own choice and brings no message.
        if (outcome == SandboxOutcome::eFail) {
            EXPECT_THAT(screen->notes, ElementsAre("ad failed"));
            ASSERT_NE(current<Dialog_MessageBox>(), nullptr);
            tap(current<Dialog_MessageBox>()->getOkButton());
            settle();
        } else {
            EXPECT_THAT(screen->notes, IsEmpty());
        }
        // Uncovered or not, the dialog weighs its offers again; the started video still counts.
        ASSERT_EQ(current<Dialog_RefillLives>(), dialog);
        EXPECT_EQ(overlayOf(dialog->getVideoButton())->getState(), State::eCountDown);
        dialog->closeDialog();
        settle();
    }
}

TEST_F(LivesDialogsTest, WithoutTheAdsOptInTheVideoButtonAsksForIt)
{
    // One life keeps the video on offer, so the tap reaches the question about ads and not a
    // disabled button.
    optInToAds(false);
    setLives(1);
    Dialog_RefillLives* dialog = openFromCounter();
    tap(dialog->getVideoButton());
    awaitSandbox();
    EXPECT_THAT(screen->notes, ElementsAre("enable ads"));
    // No video was requested from the device, and so the cool-down checked next must not have
    // started.
    EXPECT_THAT(takeDeviceCalls(), testing::Not(testing::Contains("displayVideoAd")));
    EXPECT_TRUE(coolDowns().getLifeAdsAvailable());
    EXPECT_EQ(lives(), 1);
}

TEST_F(LivesDialogsTest, OpenedForLackOfLivesItStepsAsideWhenALifeGrowsBack)
{
    setLostAllLivesBefore(true);
    // The way of opening decides: from the counter the dialog stays and updates its offers, for
    // lack of lives it closes because its reason is gone.
    for (const bool fromCounter : {false, true}) {
        SCOPED_TRACE(fromCounter);
        setLives(0);
        Dialog_BasicPopupDuv* dialog = fromCounter ? openFromCounter() : openForLackOfLives();
        ASSERT_NE(dynamic_cast<Dialog_RefillLives*>(dialog), nullptr);
        // Exactly one recharge period, so 0 lives become 1.
        advanceClock(kRechargeTime);
        advance(1.5f);
        settle();
        EXPECT_EQ(lives(), 1);
        // In the round for lack of lives the pointer is only compared from here on, since that
        // dialog has left the stack.
        EXPECT_EQ(stack().getCurrentDialog() == dialog, fromCounter);
        if (fromCounter) {
            // Refills are for an empty counter.
            EXPECT_FALSE(dynamic_cast<Dialog_RefillLives*>(dialog)->getCurrencyButton()->isEnabled());
            dialog->closeDialog();
            settle();
        }
    }
}

TEST_F(LivesDialogsTest, SignedInPlayersCanAskTheirFriends)
{
    CMain::getInstance()->loginType = E_LOGIN_TYPE::eFacebook;
    // Below the maximum, so the dialog shows its offers and not the message about full lives.
    setLives(4);
    // Without the ads feature the friends row still stands in the frame, and the refill keeps its own width.
    GlobalSettings::getInstance()->adsFeature = false;
    Dialog_RefillLives* dialog = openFromCounter();
    // With the feature off the video button is not created at all, which differs from being
    // disabled.
    ASSERT_EQ(dialog->getVideoButton(), nullptr);
    ASSERT_NE(dialog->getFriendButton(), nullptr);
    EXPECT_GT(dialog->getFriendButton()->getBoundingBox().minY(), dialog->getTouchRect().minY());
    // The refill must not stretch over the whole inner width, which is the frame less the edge
    // offset on both sides.
    EXPECT_LT(widthOf(dialog->getCurrencyButton()), dialog->getTouchRect().size.width - 2 * C_GUI_DEFAULT_EDGE_OFFSET);
    dialog->closeDialog();
    settle();

    // The dialog was closed first because the buttons it builds depend on this setting; only a new
    // one picks up the change.
    GlobalSettings::getInstance()->adsFeature = true;
    dialog = openFromCounter();
    ASSERT_NE(dialog->getFriendButton(), nullptr);
    EXPECT_GT(dialog->getFriendsLabel()->getBoundingBox().minY(), dialog->getFriendButton()->getBoundingBox().maxY());
    // With all three offers present, the friends button and the refill line up at the same width.
    EXPECT_EQ(widthOf(dialog->getFriendButton()), widthOf(dialog->getCurrencyButton()));
    tap(dialog->getFriendButton());
    EXPECT_THAT(screen->notes, ElementsAre("ask friends"));

    coolDowns().setLifeFriendNotAvailable();
    // Gives the open dialog a chance to notice the cool-down, which was set behind its back.
    step(2);
    EXPECT_FALSE(dialog->getFriendButton()->isEnabled());
    EXPECT_EQ(overlayOf(dialog->getFriendButton())->getState(), State::eCountDown);
}

TEST_F(LivesDialogsTest, TheFirstLossGivesAFullSetOnceWhenItReallyCloses)
{
    using Close = std::function<void(Dialog_BasicPopupDuv*)>;
    // Each entry closes the dialog in a different way: a tap in the middle of its frame, a tap
    // near the corner of the screen, and the back key. All three must give the same result.
    const std::pair<const char*, Close> ways[] = {
        {"inside", [](auto* dialog) { tap(dialog->getTouchRect().center()); }},
        {"outside", [](auto*) { tap(Vec2(3, 3)); }},
        {"back", [](auto*) { pressBack(); }},
    };
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        // The round before has set the flag, so without this reset the second way would meet the
        // refill.
        setLostAllLivesBefore(false);
        setLives(0);
        screen->rewards.clear();
        auto* gift = dynamic_cast<Dialog_FirstLostAllLives*>(openForLackOfLives());
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->getGift(), kMaxLives);

        // Covered by a message, it gives nothing yet.
        screen->onAdsFailure(/*secondWording=*/false);
        // A message box now lies over the gift. Being covered is not being closed, so lives must
        // still be 0 once it is confirmed and the gift is back on top.
        settle();
        tap(current<Dialog_MessageBox>()->getOkButton());
        settle();
        ASSERT_EQ(stack().getCurrentDialog(), gift);
        EXPECT_EQ(lives(), 0);

        close(gift);
        step(2);
        // The gift leaves while the rewards come in, and they go on fading in without starting over.
        ASSERT_TRUE(advanceUntil([&] { return current<Dialog_RewardScreen>() != nullptr; }, 1));
        // Opacity is sampled over 30 frames. A fade that started over would make a later value
        // smaller than an earlier one, and the list would no longer be sorted.
        std::vector<int> opacities;
        for (int frame = 0; frame < 30; ++frame, step())
            opacities.push_back(current<Dialog_RewardScreen>()->getOpacity());
        EXPECT_TRUE(std::ranges::is_sorted(opacities));
        EXPECT_EQ(lives(), kMaxLives);
        // The flag is set by the gift itself, which makes it a gift given once.
        EXPECT_TRUE(Data_UserState::getInstance()->getUserTutorial()->getLostAllLives());
        EXPECT_THAT(screen->rewards, ElementsAre(IsLives(kMaxLives)));
        tapThroughRewards();
        // Nothing may remain below the rewards: the gift has left the stack for good.
        EXPECT_EQ(stack().getDialogCount(), 0u);
    }
    // From now on a lack of lives offers the refill.
    setLives(0);
    // The flag left by the last round is still set, so the same call that brought the gift now
    // brings the refill.
    EXPECT_NE(dynamic_cast<Dialog_RefillLives*>(openForLackOfLives()), nullptr);
}

} // namespace
} // namespace game
