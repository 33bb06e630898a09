// The levels that teach something, played through by following the heroine's messages and the board's hints with real
// touches, as a new player would.

#include "core/CMain.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "engine/base/Log.h"
#include "gui/tutorial/TutorialLabel.h"
#include "level/Manager_Level.h"
#include "level/board/Manager_Grid.h"
#include "level/tutorials/Manager_MiniTutorials.h"
#include "rules/LogicManager.h"
#include "rules/progress/Logic_Tutorials.h"
#include "support/BoosterLesson.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace game;
using namespace support;
using testing::ElementsAreArray;
using testing::IsEmpty;

using Step = E_MINI_TUTORIAL_TYPE;
using State = E_GAME_STATE_TYPE;

/// One of the levels that teach, with the messages that it shows in their order and the steps whose moves it forces.
struct Lesson {
    int index; ///< On the main map, counted from 0.
    // Becomes the last part of the test's name and a part of each picture's name, so it has to be
    // unique and fit for a test name.
    const char* name;
    // Translation keys, not texts. A key stands here once for each time that its message comes up,
    // so Basics lists the same one twice.
    std::vector<std::string> messages;
    std::vector<Step> forcedMoves;
};

const Lesson kLessons[] = {
    {0,
     "Basics",
     {"Tutorial.ID_TXT_TUT_04", "Tutorial.ID_TXT_TUT_04"},
     {Step::eBasicsFirstMove, Step::eBasicsSecondMove}},
    {2,
     "PowerTile",
     {"Tutorial.ID_TXT_TUT_POWER_4", "Tutorial.ID_TXT_TUT_POWER_4_02"},
     {Step::ePowerTileFirstMove, Step::ePowerTileSecondMove}},
    {12, "Flowers", {"Tutorial.ID_TXT_TUT_TELEPORT"}, {Step::eTeleportMove}},
    {16, "Goo", {"Tutorial.ID_TXT_TUT_GOO", "Tutorial.ID_TXT_TUT_GOO_02"}, {Step::eGooFirstMove, Step::eGooSecondMove}},
    {34, "Ice", {"Tutorial.ID_TXT_TUT_ICE"}, {Step::eIceMove}},
    {63, "Skulls", {"Tutorial.ID_TXT_TUT_BLACK"}, {Step::eBlackTileMove}},
    {121, "Keys", {"Tutorial.ID_TXT_TUT_KEY"}, {Step::eKeyFirstMove, Step::eKeySecondMove}},
    {161,
     "Bombs",
     {"Tutorial.ID_TXT_TUT_BOMB_01", "Tutorial.ID_TXT_TUT_BOMB_02", "Tutorial.ID_TXT_TUT_BOMB_03"},
     {Step::eBombFirstMove, Step::eBombSecondMove}},
    {201,
     "Gears",
     {"Tutorial.ID_TXT_TUT_GEAR_01", "Tutorial.ID_TXT_TUT_GEAR_01"},
     {Step::eGearFirstMove, Step::eGearSecondMove}},
    {241,
     "Flasks",
     {"Tutorial.ID_TXT_TUT_FLASK_01", "Tutorial.ID_TXT_TUT_FLASK_02"},
     {Step::eFlaskFirstMove, Step::eFlaskSecondMove}},
};

/// Long enough for a message to pop up or close, and for a hint to fade in.
constexpr float kSettleSeconds = 1.2f;
constexpr float kTurnSeconds = 25.0f;
constexpr int kMovesPerCell = 4;
// One action is a tap on a message or a forced move. Bombs, the longest lesson, lists three
// messages and two moves, so twenty actions mean that the tutorial goes on without ending.
constexpr int kMostActions = 20;

Manager_MiniTutorials& miniTutorials()
{
    return *CMain::getInstance()->managerLevel->managerMiniTutorials;
}

// Looks only at the direct children of the level's scene and returns the first label, or nullptr
// when there is none, so callers ask messageShown() first.
TutorialLabel* messageLabel()
{
    for (const RefPtr<Node>& child : LevelTest::levelScreen()->getChildren()) {
        if (auto* label = dynamic_cast<TutorialLabel*>(child.get()))
            return label;
    }
    return nullptr;
}

bool messageShown()
{
    const TutorialLabel* label = messageLabel();
    return label && label->isShown();
}

Vec2 cellPoint(const S_GRID_POS& cell)
{
    const Scene_Game* level = LevelTest::levelScreen();
    return level->convertToWorldSpace(level->getCellScenePosition(cell.x, cell.y));
}

class TutorialJourneyTest : public LevelTest, public testing::WithParamInterface<Lesson> {
protected:
    void SetUp() override { startGame(); }

    /// Waits until the player may act: a message to tap away, or a board to move on.
    static bool waitForThePlayer()
    {
        // The tutorial state alone is not enough, as its label may not be shown yet and a tap
        // would come too early. A reported outcome ends the wait too, so a finished level is
        // noticed without running into the time limit.
        return advanceUntil(
            [] {
                const State state = currentState();
                return state == State::eIdle || (state == State::eMiniTutorial && messageShown()) ||
                       levelScreen()->getReportedOutcome() != E_QUEST_STATE::eNil;
            },
            kTurnSeconds);
    }

    /// Notes the text of a message that has come up since the player last took one away.
    void noteMessage(const std::string& picture)
    {
        // The order of the two conditions matters: the flag is set only while a message is shown,
        // so a call without one leaves the next message to be noted. Past this line messageLabel()
        // is not null.
        if (!messageShown() || std::exchange(_messageNoted, true))
            return;
        _texts.push_back(messageLabel()->getText());
        saveScreenshot(picture);
    }

    /// Follows the tutorial of the level that is being played until it is over.
    void followTheTutorial(const std::string& name)
    {
        for (int action = 0; action < kMostActions; ++action) {
            ASSERT_TRUE(waitForThePlayer()) << "the state " << static_cast<int>(currentState()) << " does not end";
            if (levelScreen()->getReportedOutcome() != E_QUEST_STATE::eNil)
                return;
            // An idle board ends the lesson only when no tutorial is running; otherwise the player
            // is being asked for a forced move.
            if (currentState() == State::eIdle && !miniTutorials().isTutorialRunning())
                return;
            // Settling comes before noting, so that a message just tapped away has time to go and
            // is not noted twice, and the picture shows the hint in full.
            advance(kSettleSeconds);
            const std::string picture = "tutorial-" + name + "-" + std::to_string(action);
            noteMessage(picture);
            if (currentState() == State::eMiniTutorial) {
                tap(Vec2(winSize().width / 2, winSize().height * 0.9f));
                // Clearing the flag lets the next message count even if its text is the same, as
                // in Basics.
                _messageNoted = false;
                continue;
            }
            makeTheForcedMove(picture);
        }
        FAIL() << "the tutorial did not end";
    }

    // Drags from the start of the hint's hand to its end, waits until the board has left the
    // moving state, and records the step only if the move was accepted.
    void makeTheForcedMove(const std::string& picture)
    {
        const auto& hint = board().getTutorialGridHint();
        ASSERT_TRUE(hint.has_value()) << "a step of the tutorial forces no move";
        // Read before the drag, because an accepted move can bring the tutorial to its next step.
        const Step forced = miniTutorials().getRunningType();
        // With a message on screen, noteMessage() has already saved this picture under the same
        // name.
        if (!messageShown())
            saveScreenshot(picture);
        const Vec2 from = cellPoint(hint->handFrom);
        const Vec2 to = cellPoint(hint->handTo);
        // Counted along both axes. A hint from (1,1) to (2,3) makes 1 + 2 = 3 cells and a drag of
        // 3 * 4 = 12 moves; a single cell counts as two and gets 8.
        const int cells = std::abs(hint->handTo.x - hint->handFrom.x) + std::abs(hint->handTo.y - hint->handFrom.y);
        drag(from, to, kMovesPerCell * std::max(cells, 2));
        _messageNoted = false;
        step();
        ASSERT_TRUE(advanceUntil([] { return currentState() != State::eMoving; }, kTurnSeconds));
        ASSERT_NE(currentState(), State::eIdle) << "the forced move was given back";
        _forcedMoves.push_back(forced);
    }

    std::vector<std::string> _texts;
    // True from the noting of a message until the next tap or drag, so that one message gives one
    // entry in _texts.
    bool _messageNoted = false;
    std::vector<Step> _forcedMoves;
};

TEST_P(TutorialJourneyTest, TheLessonIsLearntByFollowingItsMessagesAndHints)
{
    const Lesson& lesson = GetParam();
    enterLevel(E_LEVEL_WORLD_TYPE::eMap, lesson.index);
    ASSERT_TRUE(miniTutorials().isTutorialRunning());

    followTheTutorial(lesson.name);

    // followTheTutorial() also returns when the level reports an outcome; this check turns that
    // into a failure, as the lesson has to end while the level is still open.
    EXPECT_EQ(levelScreen()->getReportedOutcome(), E_QUEST_STATE::eNil);
    EXPECT_FALSE(miniTutorials().isTutorialRunning());
    EXPECT_FALSE(board().getTutorialGridHint().has_value());
    std::vector<std::string> expected;
    for (const std::string& key : lesson.messages)
        expected.push_back(CMain::getTranslation(key));
    // This check and the next compare order and count as well as content, so a message or step
    // that is left out, added or swapped fails.
    EXPECT_THAT(_texts, ElementsAreArray(expected));
    EXPECT_THAT(_forcedMoves, ElementsAreArray(lesson.forcedMoves));
    EXPECT_THAT(failSafeLines(), IsEmpty());
    EXPECT_THAT(missingAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lessons, TutorialJourneyTest, testing::ValuesIn(kLessons),
                         [](const testing::TestParamInfo<Lesson>& info) { return std::string(info.param.name); });

// The journeys above follow every forced move of the configuration, and so show that each fits its board.
using TutorialLessonsTest = GameTest;

// Compares both ways: a configured step that no lesson lists fails, and so does a listed step
// without a configured box. Order and repeats do not matter in a set.
TEST_F(TutorialLessonsTest, EveryForcedMoveOfTheConfigurationBelongsToALesson)
{
    startGame();
    std::set<Step> followed;
    for (const Lesson& lesson : kLessons)
        followed.insert(lesson.forcedMoves.begin(), lesson.forcedMoves.end());
    std::set<Step> configured;
    for (const auto& [step, box] : Data_GameConfig::getInstance()->forcedTutorialBoxes)
        configured.insert(step);
    EXPECT_EQ(configured, followed);
}

/// A booster that a tutorial of its own introduces on its level.
struct BoosterTutorial {
    E_CRATE_REWARD_TYPE tutorial;
    E_BONUS_TYPE booster;
    const char* name;
    // A pointer to the getter, not the configuration itself, so that the table can be built before
    // the Data_GameConfig instance is asked for.
    const S_CFG_TUTORIAL_JEWEL_ACTIVE& (Data_GameConfig::*config)() const;
};

const BoosterTutorial kBoosterLessons[] = {
    {E_CRATE_REWARD_TYPE::eTutorialHammer, E_BONUS_TYPE::eHammer, "Hammer",
     &Data_GameConfig::getTutorialJewelActiveHammer},
    {E_CRATE_REWARD_TYPE::eTutorialSpawnPower, E_BONUS_TYPE::eSpawnPower, "SpawnPower",
     &Data_GameConfig::getTutorialJewelActiveSpawnPower},
};

class BoosterTutorialJourneyTest : public LevelTest, public testing::WithParamInterface<BoosterTutorial> {
protected:
    void SetUp() override { startGame(); }

    // The parentheses around the member access are needed, because a call binds tighter than ->*.
    const S_CFG_TUTORIAL_JEWEL_ACTIVE& lesson() const { return (Data_GameConfig::getInstance()->*GetParam().config)(); }
    static Logic_Tutorials& tutorials() { return *LogicManager::getInstance()->tutorials; }
    static Data_UserStateData& profile() { return *Data_UserState::getInstance()->getUserData(); }

    /// A player who has come as far as the level and has never had the booster.
    void reachTheLevel()
    {
        // Levels count from 0, so an introduceLevel of 3 marks levels 0, 1 and 2 as passed and
        // leaves level 3, the one to be entered, as it was.
        for (int level = 0; level < lesson().introduceLevel; ++level)
            profile().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level, {E_MAP_ITEM_STATE::eOneStar, 1});
        profile().drainBonus(GetParam().booster, profile().getBonus(GetParam().booster));
        // The state call below names no tutorial, so the current one is set first.
        tutorials().setCurrentTutorial(GetParam().tutorial);
        tutorials().JewelActive_setTutorialState(E_TUTORIAL_JEWEL_ACTIVE_STATE::eInLevel);
    }
};

TEST_P(BoosterTutorialJourneyTest, TheBoosterIsTriedOnTheTileThatTheHandPointsAt)
{
    reachTheLevel();
    enterLevel(E_LEVEL_WORLD_TYPE::eMap, lesson().introduceLevel);
    ASSERT_NO_FATAL_FAILURE(BoosterLesson(lesson(), std::string("booster-") + GetParam().name).follow());

    EXPECT_EQ(tutorials().JewelActive_getTutorialState(GetParam().tutorial), E_TUTORIAL_JEWEL_ACTIVE_STATE::eDone);
    EXPECT_THAT(failSafeLines(), IsEmpty());
    EXPECT_THAT(missingAssets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterTutorialJourneyTest, testing::ValuesIn(kBoosterLessons),
                         [](const testing::TestParamInfo<BoosterTutorial>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
