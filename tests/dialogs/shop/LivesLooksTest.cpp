/*
 * Opens the refill dialog, the out-of-lives dialog and the reward screen at each window height the
 * suite is instantiated with, checks what can be measured and photographs each state. A test first
 * sets the player's lives and ad choice, then opens a dialog through the screen, lets it come to
 * rest, checks it and closes it before the next one. That order matters because current() looks
 * only at the dialog the stack reports as current.
 */
#include "core/CMain.h"
#include "data/profile/Data_UserStateTutorial.h"
#include "dialogs/shop/Dialog_RefillLives.h"
#include "dialogs/shop/Dialog_RewardScreen.h"
#include "dialogs/shop/LivesScreen.h"
#include "engine/nodes/Label.h"
#include "gui/buttons/UB_Value.h"
#include "gui/buttons/UB_ValueIcon_Icon.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace engine;
using namespace support;
using testing::HasSubstr;
using testing::Not;
using Reward = E_MAGIC_BOX_REWARD;

/// The lives dialogs and the reward screen at each window height.
class LivesLooksTest : public LooksTest<LivesTest> {
protected:
    void SetUp() override
    {
        LooksTest::SetUp();
        startOnLivesScreen();
    }

    // Compares only the left and right edges with the window, from 0 to its width. The height
    // plays no part.
    static void expectWithinScreen(const Node* node)
    {
        const Rect box = node->getBoundingBox();
        EXPECT_GE(box.minX(), 0.0f);
        EXPECT_LE(box.maxX(), winSize().width);
    }
};

TEST_P(LivesLooksTest, TheLivesDialogsFitTheirTexts)
{
    CMain::getInstance()->loginType = E_LOGIN_TYPE::eFacebook;
    optInToAds(true);
    setLives(2);
    screen->showRefillLivesWithType(E_REFILL_TYPE::eFromLivesCounter);
    settle();
    auto* refill = current<Dialog_RefillLives>();
    ASSERT_NE(refill, nullptr);
    // A text left untranslated would show its key, and the keys contain ID_TXT.
    EXPECT_THAT(textsOf(refill), Not(HasSubstr("ID_TXT")));
    EXPECT_GT(refill->getFriendButton()->getBoundingBox().minY(), refill->getTouchRect().minY());
    EXPECT_LE(refill->getCaption()->getBoundingBox().size.width, refill->getTouchRect().size.width);
    photographNow("refill-lives");
    refill->closeDialog();
    settle();

    setLives(5);
    screen->showRefillLivesWithType(E_REFILL_TYPE::eFromLivesCounter);
    settle();
    photographNow("refill-lives-full");
    stack().getCurrentDialog()->closeDialog();
    settle();

    // Cleared before the lives run out, so that onOutOfLifes() meets a player who has not lost
    // them all before.
    Data_UserState::getInstance()->getUserTutorial()->setLostAllLives(false);
    setLives(0);
    screen->onOutOfLifes();
    settle();
    EXPECT_THAT(textsOf(stack().getCurrentDialog()), Not(HasSubstr("ID_TXT")));
    photographNow("first-loss");
}

TEST_P(LivesLooksTest, TheRewardScreenOneByOneAndInOverview)
{
    optInToAds(true);
    // The qualified call goes past the override in LivesScreen, so the dialog opens without the
    // probe's own handling of the request.
    screen->Scene_Basic::showRewardScreen({{Reward::eGold, 0, 250}}, /*video=*/false, /*dream=*/true);
    advance(2.5f);
    auto* rewards = current<Dialog_RewardScreen>();
    ASSERT_NE(rewards, nullptr);
    expectWithinScreen(rewards->getCaption());
    photographNow("reward-one");
    tap(winSize().center());
    advance(1.0f);
    ASSERT_TRUE(rewards->isOverviewShown());
    photographNow("reward-overview-1");
    rewards->closeDialog();
    settle();

    std::vector<S_MAGIC_BOX_REWARD> seven = {
        {Reward::eGold, 0, 1200}, {Reward::eDiamonds, 0, 15},  {Reward::eTokens, 0, 3}, {Reward::eLives, 0, 5},
        {Reward::eHammer, 0, 2},  {Reward::eSpawnPower, 0, 1}, {Reward::eJewel, 1, 1}};
    screen->Scene_Basic::showRewardScreen(seven, /*video=*/true, /*dream=*/false);
    step();
    rewards = current<Dialog_RewardScreen>();
    ASSERT_TRUE(advanceUntil(
        [&] {
            // The condition also does the tapping: once per poll, and only between presentations,
            // until the seven rewards have given way to the overview.
            if (!rewards->isBusy() && !rewards->isOverviewShown())
                tap(winSize().center());
            return rewards->isOverviewShown();
        },
        30));
    advance(2.5f);
    ASSERT_NE(rewards->getVideoButton(), nullptr);
    expectWithinScreen(rewards->getVideoButton());
    for (const auto& cell : rewards->getOverviewCells())
        expectWithinScreen(cell);
    photographNow("reward-overview-7");
}

INSTANTIATE_TEST_SUITE_P(Screens, LivesLooksTest, everyWindowHeight());

} // namespace
} // namespace game
