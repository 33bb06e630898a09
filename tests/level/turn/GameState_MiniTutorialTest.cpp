/*
 * Plays the tutorial messages that interrupt the player's turn and checks when the turn may go on.
 * A test first chooses the tutorial step, then deals the level, then starts the idle state, which
 * hands over to the mini tutorial if there is something to teach. The driver records the states
 * started and the messages shown, and the tests read from it whether a tap, the closing of the
 * message or a booster button led onwards.
 */
#include "core/text/GameText.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "level/tutorials/TutorialTest.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;

class GameState_MiniTutorialTest : public TutorialTest {
protected:
    /// The player's first turn: the idle state hands over to the tutorial at once, or not.
    void startPlaying() { driver.start(Id::eIdle); }
    void tapAnywhere() { tapCell(3, 3); }
};

TEST_F(GameState_MiniTutorialTest, ATapClosesTheMessageAndTheTurnGoesOnWithTheNextStep)
{
    // The step is forced before the level is dealt and the turn started, since the idle state
    // decides at its start whether to hand over.
    forceTheMoveOfTheBoard(Step::eBombFirstMove);
    playLevel(161, kMoveBoard);
    startPlaying();
    EXPECT_THAT(driver.started, ElementsAre(Id::eIdle, Id::eMiniTutorial));
    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_EQ(driver.messages[0].demonstration, E_SPINE_ANIMATION::eTutorialClock);

    // This one tap does three things in a row: it hides the first message, returns to the idle
    // state and lets that state show the next step with its hint.
    tapAnywhere();
    EXPECT_EQ(driver.messagesHidden, 1);
    EXPECT_EQ(driver.currentId(), Id::eIdle);
    ASSERT_EQ(driver.messages.size(), 2u);
    EXPECT_EQ(driver.messages[1].text, GameText::getTranslation("Tutorial.ID_TXT_TUT_BOMB_02"));
    EXPECT_TRUE(hintIsSet());
}

TEST_F(GameState_MiniTutorialTest, AMessageBeforeAForcedMoveHoldsTheBoardUntilItHasGone)
{
    forceTheMoveOfTheBoard(Step::eIceMove);
    playLevel(34, kMoveBoard);
    startPlaying();
    tapAnywhere();
    // The message is still closing: play stays held, and taps change nothing.
    EXPECT_EQ(driver.currentId(), Id::eMiniTutorial);
    // A full second passes without a change, which shows that the state waits for the notice of
    // the closed message and not for a timer.
    runFor(1.0f);
    EXPECT_EQ(driver.currentId(), Id::eMiniTutorial);
    EXPECT_FALSE(hintIsSet());

    // The notice alone does not move the turn on; the state acts on it in the next frame.
    lessons().onMessageHide();
    runFor(kFrameSeconds);
    EXPECT_EQ(driver.currentId(), Id::eIdle);
    EXPECT_TRUE(hintIsSet());
    EXPECT_EQ(driver.messages.size(), 1u);
}

TEST_F(GameState_MiniTutorialTest, TheBoosterStepsGiveTheBoosterAndLeadToItsTile)
{
    Logic_Tutorials& tutorials = *LogicManager::getInstance()->tutorials;
    tutorials.setCurrentTutorial(E_CRATE_REWARD_TYPE::eTutorialHammer);
    tutorials.JewelActive_setTutorialState(E_TUTORIAL_JEWEL_ACTIVE_STATE::eInLevel);
    const S_CFG_TUTORIAL_JEWEL_ACTIVE& hammer = Data_GameConfig::getInstance()->getTutorialJewelActiveHammer();
    Data_UserStateData& profile = *Data_UserState::getInstance()->getUserData();
    // The stock must start empty, otherwise the single booster found below could not be put down
    // to the tutorial's gift.
    ASSERT_EQ(profile.getBonus(E_BONUS_TYPE::eHammer), 0);
    playLevel(hammer.introduceLevel, kMoveBoard);

    startPlaying();
    EXPECT_THAT(driver.powersShown, ElementsAre(E_BONUS_TYPE::eHammer));
    EXPECT_EQ(profile.getBonus(E_BONUS_TYPE::eHammer), 1);
    // The message waits for the booster's button, not for a tap.
    tapAnywhere();
    // Waiting a second longer than the auto-close time rules out that the message goes away by
    // itself.
    runFor(GameState_MiniTutorial::kAutoCloseSeconds + 1.0f);
    EXPECT_EQ(driver.currentId(), Id::eMiniTutorial);
    EXPECT_EQ(driver.messagesHidden, 0);

    driver.current->tutorialNextStep();
    EXPECT_EQ(driver.highlighted, at(hammer.inGameTile.x, hammer.inGameTile.y));
    EXPECT_EQ(driver.currentId(), Id::eReriravJewel);
    // Reaching the state that uses the booster costs nothing yet, so the gift is still there to be
    // spent on the tile.
    EXPECT_EQ(profile.getBonus(E_BONUS_TYPE::eHammer), 1);
}

TEST_F(GameState_MiniTutorialTest, SkippingTheTutorialChecksTheBoard)
{
    playLevel(63, kMoveBoard);
    startPlaying();
    // As the level screen skips it.
    lessons().skiptTutorial();
    // The lessons are told first and the running state second, so the tutorial is already over
    // when the state picks where to go.
    driver.current->skipTutorial();
    EXPECT_THAT(driver.started, Contains(Id::eGridCheck));
    EXPECT_NE(driver.currentId(), Id::eMiniTutorial);
}

} // namespace
} // namespace game
