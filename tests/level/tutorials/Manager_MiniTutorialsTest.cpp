/*
 * Checks which lesson a level teaches and how it advances, by calling the turn's hooks by hand
 * instead of playing real turns. `onIdleStageActivated` is the centre: it shows the message or
 * sets the forced move of the running step, and returns true while play must be held. Move,
 * destroy, power stone and message-hide calls carry the lesson between those idle stages. The
 * driver records the messages, and `hintIsSet` tells whether a move is being forced.
 */
#include "core/text/GameText.h"
#include "data/config/Data_GameConfig.h"
#include "level/tutorials/TutorialTest.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::Field;

/// No run of three anywhere, so that nothing but a test's own calls moves the tutorial on.
const BoardTest::Picture kQuietBoard = {"pgbyo", "gbyop", "byopg", "yopgb", "opgby"};

class Manager_MiniTutorialsTest : public TutorialTest {
protected:
    // This state lives in the `LogicManager` singleton, not in the lesson, so it is set before the
    // lesson is initialised with its level.
    static void startBoosterTutorial(E_CRATE_REWARD_TYPE kind)
    {
        Logic_Tutorials& tutorials = *LogicManager::getInstance()->tutorials;
        tutorials.setCurrentTutorial(kind);
        tutorials.JewelActive_setTutorialState(E_TUTORIAL_JEWEL_ACTIVE_STATE::eInLevel);
    }

    /// A move of the player: the drag starts, something is destroyed, and the turn comes back.
    bool afterAMove()
    {
        // The order is that of a real turn. The destroy call is what completes a step; a drag
        // without it leaves the step running. The result is that of the idle stage: true if play
        // is held again.
        lessons().onMoveStateStarted();
        lessons().onDestroyStateActivated();
        return lessons().onIdleStageActivated();
    }

    static std::string text(const char* key) { return GameText::getTranslation(key); }
};

TEST_F(Manager_MiniTutorialsTest, OnlyTheMainMapsTeachingLevelsTeach)
{
    const int hammerLevel = Data_GameConfig::getInstance()->getTutorialJewelActiveHammer().introduceLevel;
    const struct {
        E_LEVEL_WORLD_TYPE world;
        int level;
        bool boosterTutorialRuns;
        Step first;
    } cases[] = {
        {E_LEVEL_WORLD_TYPE::eMap, 0, false, Step::eBasicsFirstMove},
        {E_LEVEL_WORLD_TYPE::eMap, 63, false, Step::eBlackTileMessage},
        {E_LEVEL_WORLD_TYPE::eMap, 161, false, Step::eBombMessage},
        {E_LEVEL_WORLD_TYPE::eMap, 1, false, Step::eNil},
        {E_LEVEL_WORLD_TYPE::eGoldMine, 0, false, Step::eNil},
        {E_LEVEL_WORLD_TYPE::eNightlyChallenge, 63, false, Step::eNil},
        {E_LEVEL_WORLD_TYPE::eForest, 12, false, Step::eNil},
        {E_LEVEL_WORLD_TYPE::eMap, hammerLevel, false, Step::eNil},
        {E_LEVEL_WORLD_TYPE::eMap, hammerLevel, true, Step::eJewelMessage},
    };
    Data_LevelDetail& detail = define(kQuietBoard);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Nothing in the loop takes the booster tutorial back, so the case that needs it stands
        // last. The same level just before it, without the tutorial, teaches nothing.
        if (c.boosterTutorialRuns)
            startBoosterTutorial(E_CRATE_REWARD_TYPE::eTutorialHammer);
        detail.setWorldType(c.world);
        detail.setLevel(c.level);
        Manager_MiniTutorials lesson;
        lesson.initWithLevelDetail(&detail);
        EXPECT_EQ(lesson.getRunningType(), c.first);
    }
}

TEST_F(Manager_MiniTutorialsTest, TheSkullMessageHoldsPlayUntilItHasClosedAndThenForcesItsMove)
{
    forceTheMoveOfTheBoard(Step::eBlackTileMove);
    playLevel(63, kMoveBoard);
    EXPECT_TRUE(lessons().onIdleStageActivated());
    EXPECT_THAT(driver.messages,
                ElementsAre(Field(&TutorialDriver::Message::demonstration, E_SPINE_ANIMATION::eTutorialBlackTile)));
    EXPECT_EQ(driver.messages[0].text, text("Tutorial.ID_TXT_TUT_BLACK"));
    // The move is not forced while its message is still up.
    EXPECT_FALSE(hintIsSet());

    // Tapped away, the message takes a while to close, and play is held without showing it again.
    EXPECT_TRUE(lessons().onIdleStageActivated());
    EXPECT_EQ(driver.messages.size(), 1u);
    EXPECT_FALSE(lessons().getShouldEndCurrentState());

    // Only the closing of the message moves the lesson on. It also asks the held state to end, and
    // the next idle stage then returns false and sets the hint without a second message.
    lessons().onMessageHide();
    EXPECT_TRUE(lessons().getShouldEndCurrentState());
    EXPECT_EQ(lessons().getRunningType(), Step::eBlackTileMove);
    EXPECT_FALSE(lessons().onIdleStageActivated());
    EXPECT_TRUE(hintIsSet());
    EXPECT_EQ(driver.messages.size(), 1u);

    EXPECT_FALSE(afterAMove());
    EXPECT_FALSE(lessons().isTutorialRunning());
    EXPECT_FALSE(hintIsSet());
}

TEST_F(Manager_MiniTutorialsTest, ATwoStepLessonShowsAMessageAndAForcedMoveForEachMove)
{
    for (const Step step : {Step::ePowerTileFirstMove, Step::ePowerTileSecondMove})
        forceTheMoveOfTheBoard(step);
    playLevel(2, kMoveBoard);
    EXPECT_FALSE(lessons().onIdleStageActivated());
    EXPECT_TRUE(hintIsSet());
    // A drag that was given back leaves the step where it was.
    lessons().onMoveStateStarted();
    // No destroy came between the two idle stages, so the same step runs again and repeats its
    // message. That is why the first text appears twice in the list below.
    EXPECT_FALSE(lessons().onIdleStageActivated());
    EXPECT_EQ(lessons().getRunningType(), Step::ePowerTileFirstMove);

    EXPECT_FALSE(afterAMove());
    EXPECT_EQ(lessons().getRunningType(), Step::ePowerTileSecondMove);
    EXPECT_TRUE(hintIsSet());
    // The second move completes the last step, so this idle stage has nothing left to show and the
    // hint is gone.
    EXPECT_FALSE(afterAMove());
    EXPECT_FALSE(lessons().isTutorialRunning());
    EXPECT_FALSE(hintIsSet());
    EXPECT_FALSE(lessons().onIdleStageActivated());

    std::vector<std::string> texts;
    for (const TutorialDriver::Message& message : driver.messages)
        texts.push_back(message.text);
    const std::string first = text("Tutorial.ID_TXT_TUT_POWER_4");
    EXPECT_THAT(texts, ElementsAre(first, first, text("Tutorial.ID_TXT_TUT_POWER_4_02")));
    // Each move's drag and then its destroy take the message away; the last destroy finds none to take.
    EXPECT_EQ(driver.messagesHidden, 5);
    // A set of steps, not of messages: the first step was shown twice but counts once.
    EXPECT_EQ(lessons().getShown(), (std::set<Step>{Step::ePowerTileFirstMove, Step::ePowerTileSecondMove}));
}

TEST_F(Manager_MiniTutorialsTest, TheBoosterTutorialClosesWithAMessageAfterThePowerTilesMove)
{
    startBoosterTutorial(E_CRATE_REWARD_TYPE::eTutorialSpawnPower);
    playLevel(Data_GameConfig::getInstance()->getTutorialJewelActiveSpawnPower().introduceLevel, kQuietBoard);
    EXPECT_TRUE(lessons().onIdleStageActivated());
    EXPECT_EQ(driver.messages.back().text, text("Tutorial.ID_TXT_WAND_LEVEL"));
    // Each idle stage holds play and adds no message. The first call above has already led to
    // `eJewelShowPower`, and the one made there leads on to `eJewelPickTile`.
    for (const Step held : {Step::eJewelShowPower, Step::eJewelPickTile}) {
        EXPECT_EQ(lessons().getRunningType(), held);
        EXPECT_TRUE(lessons().onIdleStageActivated());
    }
    EXPECT_EQ(driver.messages.size(), 1u);

    // The created stone, not an idle stage, ends the hold. The next idle stage returns false so
    // that the player can move the new tile.
    lessons().onPowerStoneCreated();
    EXPECT_EQ(lessons().getRunningType(), Step::eJewelPowerTileCreated);
    EXPECT_FALSE(lessons().onIdleStageActivated());
    EXPECT_TRUE(afterAMove());
    EXPECT_EQ(driver.messages.back().text, text("Tutorial.ID_TXT_TUT_JWL_07"));
    // This closing message ends by timer. The next idle stage finishes the lesson and clears the
    // flag, with no call to `onMessageHide`.
    EXPECT_TRUE(lessons().getCloseByTimer());
    EXPECT_EQ(lessons().getRunningType(), Step::eJewelFinished);

    EXPECT_FALSE(lessons().onIdleStageActivated());
    EXPECT_FALSE(lessons().getCloseByTimer());
    EXPECT_FALSE(lessons().isTutorialRunning());
}

// The configured move of the first level fits only the first level's own board.
TEST_F(Manager_MiniTutorialsTest, AForcedMoveThatTheBoardDoesNotOfferIsNotForced)
{
    playLevel(0, kMoveBoard);
    // The message appears although its move cannot be forced, and play is not held, so the player
    // is free to make another move.
    EXPECT_FALSE(lessons().onIdleStageActivated());
    EXPECT_EQ(driver.messages.size(), 1u);
    EXPECT_FALSE(hintIsSet());

    forceTheMoveOfTheBoard(Step::eBasicsFirstMove);
    // The step is still running, so once its configured move fits the board the next idle stage
    // sets the hint.
    EXPECT_FALSE(lessons().onIdleStageActivated());
    EXPECT_TRUE(hintIsSet());
}

TEST_F(Manager_MiniTutorialsTest, ASkippedLevelTeachesNoMore)
{
    playLevel(0, kQuietBoard);
    EXPECT_FALSE(lessons().onIdleStageActivated());
    lessons().skiptTutorial();
    EXPECT_TRUE(lessons().shouldMakeGridVisibleOnMessageHide());
    EXPECT_FALSE(lessons().onIdleStageActivated());
    // Still the one message from before the skip.
    EXPECT_EQ(driver.messages.size(), 1u);
}

TEST_F(Manager_MiniTutorialsTest, AWonLevelEndsItsLessonWithoutHandingOver)
{
    playLevel(16, kQuietBoard);
    EXPECT_FALSE(lessons().onEndStageWonActivated());
    EXPECT_FALSE(lessons().isTutorialRunning());
    // The step counts as shown although no idle stage ran in this level.
    EXPECT_EQ(lessons().getShown(), std::set<Step>{Step::eGooFirstMove});
}

} // namespace
} // namespace game
