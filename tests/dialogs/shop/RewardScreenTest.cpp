/*
 * Plays the reward screen from the first spin to its closing: each reward spins in, lands, and is
 * tapped away until an overview of all of them appears, which one more tap closes. The tests open
 * it with present(), move time forward by hand and tap the middle of the window, reading isBusy()
 * to know when a tap counts. They also cover the screen with a message, which makes it start over,
 * and run the video that doubles the rewards. What reaches the surrounding screen is read from the
 * notes of the LivesScreen, and what the player gains from the user data.
 */
#include "animations/effects/EffectSkeletons.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "dialogs/shop/LivesScreen.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "gui/popups/Dialog_MessageBox.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using Reward = E_MAGIC_BOX_REWARD;

/// From the spin's start to the figure settling.
constexpr float kLandingSeconds = 1.8f;
// A ceiling in seconds and not a fixed wait: advanceUntil() goes on as soon as its condition
// holds, and the test fails if the limit is reached first.
constexpr float kLongestPresentation = 30.0f;

// Each test starts on a new LivesScreen whose notes have been cleared, so the notes can be
// compared as a complete list.
class RewardScreenTest : public LivesTest {
protected:
    void SetUp() override { startOnLivesScreen(); }

    // Takes a single step after opening, so the caller gets the screen while its first reward is
    // still spinning in. The result is null if another kind of dialog is on top. Presenting gives
    // the player nothing by itself; the currencies change only through the video.
    Dialog_RewardScreen* present(const std::vector<S_MAGIC_BOX_REWARD>& rewards, bool video = false, bool dream = false)
    {
        screen->Scene_Basic::showRewardScreen(rewards, video, dream);
        step();
        return current<Dialog_RewardScreen>();
    }

    /// Taps each reward away once it has landed, up to the overview.
    static void tapToOverview(Dialog_RewardScreen* rewards)
    {
        ASSERT_TRUE(advanceUntil(
            [&] {
                // Both checks are needed: a tap while busy has no effect, and a tap on a finished
                // overview would close the screen under test.
                if (!rewards->isBusy() && !rewards->isOverviewShown())
                    tap(winSize().center());
                return rewards->isOverviewShown();
            },
            kLongestPresentation));
    }

    // Collects the label texts in cell order by looking exactly two levels down, from cell to
    // counter to label. A label placed directly in a cell is not found. Gold 100 and diamonds 5
    // read "100", "5" before the video and "200", "10" after it.
    static std::vector<std::string> cellAmounts(const Dialog_RewardScreen* rewards)
    {
        std::vector<std::string> amounts;
        for (const Node* cell : rewards->getOverviewCells()) {
            for (const Node* counter : cell->getChildren()) {
                for (const Node* child : counter->getChildren()) {
                    if (const auto* label = dynamic_cast<const Label*>(child))
                        amounts.push_back(label->getString());
                }
            }
        }
        return amounts;
    }

    /// Lays a message over the screen and taps it away as soon as it can be.
    void coverWithMessage(const Dialog_RewardScreen* rewards)
    {
        // This also leaves "ad failed" in the notes, so a test that uses this helper must expect
        // it there.
        screen->onAdsFailure(/*secondWording=*/false);
        // Being the current dialog is not enough. The message must be active too before its button
        // is tapped.
        ASSERT_TRUE(
            advanceUntil([&] { return current<Dialog_MessageBox>() && stack().getCurrentDialog()->getIsActive(); }, 2));
        tap(current<Dialog_MessageBox>()->getOkButton());
        // Comparing the pointers shows that the same screen came back from under the message and
        // was not replaced by a new one.
        ASSERT_TRUE(
            advanceUntil([&] { return current<Dialog_RewardScreen>() == rewards && rewards->getIsActive(); }, 2));
    }

    /// The jewels' own pictures on the screen, which come only with a landed jewel.
    static int jewelPictures(const Dialog_RewardScreen* rewards)
    {
        // A jewel's picture is recognised by its type and its exact size of 100 by 100, among the
        // direct children only. Sprites of another size are not counted.
        return static_cast<int>(std::ranges::count_if(rewards->getChildren(), [](const Node* child) {
            return dynamic_cast<const Sprite*>(child) && child->getContentSize() == Size(100.0f, 100.0f);
        }));
    }

    // The outcome has to be set before the tap that starts the video. The button must exist, so
    // callers check it first or have just reached an overview that offers it.
    static void watchVideo(Dialog_RewardScreen* rewards, SandboxOutcome outcome)
    {
        setSandboxOutcome("video", outcome);
        tap(rewards->getVideoButton());
        awaitSandbox();
    }
};

TEST_F(RewardScreenTest, OneRewardSpinsInLandsAndMakesWayForTheOverview)
{
    Dialog_RewardScreen* rewards = present({{Reward::eGold, 0, 250}});
    ASSERT_NE(rewards, nullptr);
    // Well inside the 1.8 seconds that a landing takes, so the tap below meets a spinning reward.
    advance(0.2f);
    // A tap during the spin changes nothing.
    tap(winSize().center());
    EXPECT_EQ(rewards->getCurrentIndex(), 0);
    EXPECT_TRUE(rewards->getItemPicture()->isVisible());

    advance(kLandingSeconds);
    EXPECT_FALSE(rewards->isBusy());
    EXPECT_EQ(rewards->getNameLabel()->getString(), "Gold");
    EXPECT_EQ(rewards->getAmountLabel()->getString(), "250");
    // The spinning picture is visible during the spin and hidden once the reward has landed.
    EXPECT_FALSE(rewards->getItemPicture()->isVisible());

    tap(winSize().center());
    ASSERT_TRUE(advanceUntil([&] { return rewards->isOverviewShown(); }, 1));
    ASSERT_EQ(rewards->getOverviewCells().size(), 1u);
    // A lone cell sits exactly in the middle of the window.
    EXPECT_EQ(rewards->getOverviewCells()[0]->getPosition(), winSize().center());
    step();
    // A single cell leaves no time to wait for: the next tap closes the screen.
    EXPECT_FALSE(rewards->isBusy());
    tap(winSize().center());
    settle();
    EXPECT_EQ(current<Dialog_RewardScreen>(), nullptr);
    EXPECT_THAT(screen->notes, ElementsAre("rewards closed"));
}

TEST_F(RewardScreenTest, SevenRewardsPopInRowsOfThreeOneAfterTheOther)
{
    std::vector<S_MAGIC_BOX_REWARD> seven;
    // Rising amounts make the cells distinguishable, so the list of amounts below also proves
    // their order.
    for (int amount = 1; amount <= 7; ++amount)
        seven.push_back({Reward::eDiamonds, 0, amount});
    Dialog_RewardScreen* rewards = present(seven);
    tapToOverview(rewards);
    // Dropped here so that only the sounds of the overview are counted, not those of the seven
    // landings before it.
    audio().effects.clear();

    const auto& cells = rewards->getOverviewCells();
    ASSERT_EQ(cells.size(), 7u);
    std::set<float> rows;
    // The set keeps one entry for each distinct height. Seven cells in rows of three make 3 + 3 +
    // 1, hence three entries, provided the cells of a row share exactly the same height.
    for (const auto& cell : cells)
        rows.insert(cell->getPositionY());
    EXPECT_EQ(rows.size(), 3u);
    // The seventh cell is alone in the last row and therefore centred, in line with the second
    // cell, the middle one of the first row.
    EXPECT_EQ(cells[6]->getPositionX(), winSize().width / 2);
    EXPECT_EQ(cells[1]->getPositionX(), winSize().width / 2);
    // The first and last rows lie equally far from the middle of the window, so their heights add
    // up to the window's.
    EXPECT_NEAR(cells[0]->getPositionY() + cells[6]->getPositionY(), winSize().height, 0.01f);
    EXPECT_THAT(cellAmounts(rewards), ElementsAre("1", "2", "3", "4", "5", "6", "7"));

    // Taps wait until the seventh has started to pop.
    advance(1.4f);
    tap(winSize().center());
    EXPECT_NE(current<Dialog_RewardScreen>(), nullptr);
    // Together with the 1.4 seconds above this makes 1.9, by which time all seven have popped and
    // the next tap counts.
    advance(0.5f);
    std::vector<float> pitches;
    for (const auto& effect : audio().effects) {
        if (effect.file == "Diamond_Gain_01.ogg")
            pitches.push_back(effect.settings.pitch);
    }
    ASSERT_EQ(pitches.size(), 7u);
    // Equal neighbours would pass as sorted too, so the check of the last pitch pins down where
    // the rise ends.
    EXPECT_TRUE(std::ranges::is_sorted(pitches));
    EXPECT_NEAR(pitches.back(), 1.9f, 0.01f);
    tap(winSize().center());
    settle();
    EXPECT_EQ(current<Dialog_RewardScreen>(), nullptr);
}

TEST_F(RewardScreenTest, AJewelSpinsInAsATokenAndLandsAsItself)
{
    Dialog_RewardScreen* rewards = present({{Reward::eJewel, 1, 1}});
    advance(0.3f);
    // During the spin a jewel borrows the token's picture. Its own appears as a Sprite only after
    // the landing.
    EXPECT_EQ(Dialog_RewardScreen::getBlurredBaseForType(Reward::eJewel), "rewardToken.png");
    EXPECT_TRUE(rewards->getItemPicture()->hasPicture());
    advance(kLandingSeconds);
    EXPECT_NE(dynamic_cast<Sprite*>(rewards->getItemDisplay()), nullptr);
    EXPECT_EQ(rewards->getNameLabel()->getString(), "Jewel");
    tapToOverview(rewards);
    EXPECT_NE(dynamic_cast<Sprite*>(rewards->getOverviewCells().at(0).get()), nullptr);
    // Asked last, so that it covers the pictures of the spin, the landing and the overview.
    EXPECT_THAT(missingAssets(), IsEmpty());
}

TEST_F(RewardScreenTest, ACoveredScreenStartsOverAndStillShowsEachRewardOnce)
{
    Dialog_RewardScreen* rewards = present({{Reward::eGold, 0, 50}, {Reward::eJewel, 1, 1}});
    const auto landed = [&] { return advanceUntil([&] { return !rewards->isBusy(); }, kLongestPresentation); };

    // Covered as the gold begins to land.
    advance(0.55f);
    coverWithMessage(rewards);
    // It starts over, and taps wait until the gold has landed again.
    advance(kLandingSeconds / 2);
    // Half of 1.8 is 0.9 seconds, too short for a presentation that began again from the spin.
    EXPECT_TRUE(rewards->isBusy());
    ASSERT_TRUE(landed());
    EXPECT_EQ(rewards->getNameLabel()->getString(), "Gold");
    tap(winSize().center());
    ASSERT_TRUE(landed());
    EXPECT_EQ(rewards->getNameLabel()->getString(), "Jewel");
    // Exactly one: the restart has not left a second picture behind.
    EXPECT_EQ(jewelPictures(rewards), 1);

    // Covered once the jewel has landed.
    coverWithMessage(rewards);
    // The landed jewel's picture has to go when the screen starts over, or it would stay visible
    // behind the gold.
    EXPECT_EQ(jewelPictures(rewards), 0);
    // The restart goes back to the first reward, not to the one that was showing when the message
    // came.
    EXPECT_EQ(rewards->getCurrentIndex(), 0);
    std::vector<std::string> names;
    ASSERT_TRUE(advanceUntil(
        [&] {
            if (!rewards->isBusy() && !rewards->isOverviewShown()) {
                // Noted in the same poll as the tap, so a reward shown twice would appear twice in
                // the list.
                names.push_back(rewards->getNameLabel()->getString());
                tap(winSize().center());
            }
            return rewards->isOverviewShown();
        },
        kLongestPresentation));
    EXPECT_THAT(names, ElementsAre("Gold", "Jewel"));
}

TEST_F(RewardScreenTest, TheVideoGivesEveryRewardOnceMoreAndShowsTheDoubledAmounts)
{
    optInToAds(true);
    // Starting from zero, the balances afterwards are exactly what the video gave: 100 and 5,
    // while the cells show the doubled 200 and 10.
    data().setSoftCurrency(0);
    data().setHardCurrency(0);
    Dialog_RewardScreen* rewards = present({{Reward::eGold, 0, 100}, {Reward::eDiamonds, 0, 5}}, /*video=*/true);
    tapToOverview(rewards);
    ASSERT_NE(rewards->getVideoButton(), nullptr);
    ASSERT_TRUE(advanceUntil([&] { return !rewards->isBusy(); }));

    watchVideo(rewards, SandboxOutcome::eSucceed);
    EXPECT_EQ(data().getSoftCurrency(), 100);
    EXPECT_EQ(data().getHardCurrency(), 5);
    EXPECT_THAT(cellAmounts(rewards), ElementsAre("200", "10"));
    EXPECT_EQ(rewards->getVideoButton(), nullptr);
    // No second busy time.
    tap(winSize().center());
    settle();
    EXPECT_EQ(current<Dialog_RewardScreen>(), nullptr);
    // Closing the screen adds nothing to what the video already gave.
    EXPECT_EQ(data().getSoftCurrency(), 100);
}

TEST_F(RewardScreenTest, TheVideoIsOfferedOnlyWhenAllowedAvailableAndOptedInto)
{
    // The first row meets all three conditions. Each further row takes away one of them, so every
    // condition is shown to be necessary by itself.
    const struct {
        bool allowed, optIn;
        SandboxOutcome supply;
        bool offered;
    } cases[] = {
        {true, true, SandboxOutcome::eSucceed, true},
        {false, true, SandboxOutcome::eSucceed, false},
        {true, false, SandboxOutcome::eSucceed, false},
        {true, true, SandboxOutcome::eFail, false},
    };
    for (const auto& c : cases) {
        // The distance from the start of the array is the index of the case, which a failure then
        // reports.
        SCOPED_TRACE(&c - cases);
        optInToAds(c.optIn);
        setSandboxOutcome("videoSupply", c.supply);
        Dialog_RewardScreen* rewards = present({{Reward::eTokens, 0, 3}}, c.allowed);
        tapToOverview(rewards);
        EXPECT_EQ(rewards->getVideoButton() != nullptr, c.offered);
        rewards->closeDialog();
        settle();
    }
}

TEST_F(RewardScreenTest, AVideoLeftEarlyEndsTheOfferAndAFailedOneKeepsIt)
{
    optInToAds(true);
    data().setSoftCurrency(0);
    Dialog_RewardScreen* rewards = present({{Reward::eGold, 0, 50}}, /*video=*/true);
    tapToOverview(rewards);
    ASSERT_TRUE(advanceUntil([&] { return !rewards->isBusy(); }));

    // The failure message covers the screen, which presents the same rewards again once it is back.
    watchVideo(rewards, SandboxOutcome::eFail);
    EXPECT_THAT(screen->notes, ElementsAre("ad failed"));
    settle();
    tap(current<Dialog_MessageBox>()->getOkButton());
    settle();
    ASSERT_EQ(current<Dialog_RewardScreen>(), rewards);
    EXPECT_TRUE(rewards->isVideoAllowed());
    tapToOverview(rewards);
    ASSERT_NE(rewards->getVideoButton(), nullptr);
    ASSERT_TRUE(advanceUntil([&] { return !rewards->isBusy(); }));

    watchVideo(rewards, SandboxOutcome::eCancel);
    // Leaving early hides the button but keeps the object, unlike a video watched to its end,
    // after which getVideoButton() gives null.
    EXPECT_FALSE(rewards->getVideoButton()->isVisible());
    EXPECT_FALSE(rewards->isVideoAllowed());
    EXPECT_EQ(data().getSoftCurrency(), 0);
    // The amount stays at 50, since neither the failed nor the abandoned video doubled it.
    EXPECT_THAT(cellAmounts(rewards), ElementsAre("50"));
    // Only the real close is reported.
    EXPECT_THAT(screen->notes, ElementsAre("ad failed", "ok 3"));
}

TEST_F(RewardScreenTest, TheDreamPrizeBannerComesOnlyWithItsFlag)
{
    Dialog_RewardScreen* rewards = present({{Reward::eHammer, 0, 1}}, /*video=*/false, /*dream=*/true);
    ASSERT_NE(rewards->getBanner(), nullptr);
    ASSERT_NE(rewards->getBanner()->getCurrent(), nullptr);
    EXPECT_EQ(rewards->getBanner()->getCurrent()->animation->name, "Dream Prize");
    rewards->closeDialog();
    settle();

    // Presented without the flag right after a screen that had it, so a banner carried over from
    // the first would be noticed.
    rewards = present({{Reward::eHammer, 0, 1}});
    EXPECT_EQ(rewards->getBanner(), nullptr);
}

TEST_F(RewardScreenTest, WithoutRewardsTheScreenShowsAnEmptyOverview)
{
    Dialog_RewardScreen* rewards = present({});
    // With nothing to spin in, the overview comes up within a second without a single tap, and the
    // next tap closes it.
    ASSERT_TRUE(advanceUntil([&] { return rewards->isOverviewShown() && !rewards->isBusy(); }, 1));
    EXPECT_THAT(rewards->getOverviewCells(), IsEmpty());
    tap(winSize().center());
    settle();
    EXPECT_EQ(current<Dialog_RewardScreen>(), nullptr);
}

} // namespace
} // namespace game
