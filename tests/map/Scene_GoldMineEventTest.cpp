/*
 * Runs the gold mine event's screen inside a started game and checks its layout, its taps, its
 * timer and the ways out of it. A test starts the game at a fixed noon, configures the event and
 * then enters the mine; it may configure again for a further case, which first takes a mine on
 * stage back to the map. Clock, configuration and event progress are shared by the screen and the
 * tests, so a test steers the screen by changing them and then letting frames run. The last part
 * repeats the layout check at several window heights and keeps pictures.
 */
#include "map/Scene_GoldMineEvent.h"
#include "core/device/GlobalSettings.h"
#include "core/utils/GlobalMethods.h"
#include "data/config/Data_GameConfig.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Menu.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "gui/scenes/Scene_Transition.h"
#include "level/Manager_Level.h"
#include "map/widgets/MapButton.h"
#include "rules/LogicManager.h"
#include "rules/events/Logic_SpecialEvents.h"
#include "support/LevelTest.h"
#include "support/LooksTest.h"

#include <gmock/gmock.h>

#include <chrono>

namespace game {
namespace {

using namespace engine;
using namespace support;
using namespace std::chrono_literals;
using World = E_LEVEL_WORLD_TYPE;

constexpr SPECIAL_EVENT_ID kMine = SPECIAL_EVENT_ID::eGoldMine;
/// 2027-01-05 12:00 in the time zone of the tests.
constexpr std::time_t kNoon = 1799150400;
// A JSON array, pasted as it stands into the event's "Reward" entry by configure().
constexpr const char* kOneReward = R"([{"Type":3,"Value":300}])";

// The same rules object that the running game uses, so a state set through it is what the screen
// reads when it is entered.
Logic_SpecialEvents& events()
{
    return *LogicManager::getInstance()->specialEvents;
}

// The order is start(), configure(), enterMine(): configuring needs the running game's singletons,
// and the mine builds its buttons from the levels configured by then.
class GoldMineScreenTest : public LevelTest {
protected:
    /// The game at noon, with the push prompt answered, so that no dialog opens by itself.
    void start()
    {
        // The tests reckon with noon and midnight, so the zone is fixed; kNoon is then twelve
        // hours before the end of the day on any machine.
        setTimeZone("UTC");
        setClock(kNoon);
        startGame();
        GlobalSettings::getInstance()->pushOptIn = true;
        GlobalSettings::getInstance()->pushAskedByUser = true;
    }

    /// Gives the event that many levels and starts today's run, with the first level open. A mine on stage makes way
    /// for the map first, since its buttons show the levels that are replaced.
    static void configure(int levels, const char* rewards = kOneReward)
    {
        if (Scene_Basic* mine = dynamic_cast<Scene_GoldMineEvent*>(screen())) {
            mine->showScene(E_GAME_SCENE::eMap, /*fast=*/true);
            // A failed assertion returns from configure() alone, so callers wrap it in
            // ASSERT_NO_FATAL_FAILURE to stop as well.
            ASSERT_NE(sceneAfterLeaving(mine), E_GAME_SCENE::eGoldMineEvent);
        }
        // The loader adds the rewards that it reads to those it has.
        const_cast<S_CFG_GOLD_MINE_EVENT&>(Data_GameConfig::getInstance()->getGoldMineEvent()).rewards.clear();
        // Only the level count and the rewards vary. configure(2, "[]"), for example, yields
        // "LevelCount":2 and "Reward":[].
        Data_GameConfig::getInstance()->deserialize(
            json::parse(format(R"({"GoldMineEvent":{"LevelPack":"GoldMine","LevelCount":%d,"LevelVariationsCount":3,)"
                               R"("ActiveDuration":24,"NextAttemptTime":24,"AvailableFromLevel":0,"Reward":%s}})",
                               levels, rewards)));
        // The event rules take up the new configuration here, so this has to follow the loading.
        events().init();
        ASSERT_TRUE(events().isEventPeriod(kMine));
    }

    /// Switches to the gold mine from whatever is on stage, as the map's button does.
    static Scene_GoldMineEvent* enterMine()
    {
        // Needs a screen on stage, as the pointer is used without a check.
        Scene_Basic* before = screen();
        before->showScene(E_GAME_SCENE::eGoldMineEvent, /*fast=*/true);
        Scene_GoldMineEvent* mine = nullptr;
        // EXPECT rather than ASSERT, because the function returns a value. If the mine does not
        // come the result is null, which the callers check.
        EXPECT_TRUE(advanceUntil([&] {
            mine = dynamic_cast<Scene_GoldMineEvent*>(screen());
            return mine != nullptr;
        }));
        advance(1.0f);
        return mine;
    }

    /// Waits for the screen to give way to the next one and tells which scene that is.
    static E_GAME_SCENE sceneAfterLeaving(const Scene_Basic* from)
    {
        // The old screen is compared by address and not otherwise used, so it may be gone by then.
        // A moment without a screen and the transition between two screens do not count as
        // arrival.
        EXPECT_TRUE(
            advanceUntil([&] { return screen() && screen() != from && !dynamic_cast<Scene_Transition*>(screen()); }));
        return cmain().getCurrentScene();
    }

    // Null while no dialog is open, which the tests use to show that a tap opened nothing.
    static Dialog_BasicPopupDuv* topDialog(Scene_Basic* scene) { return scene->getPopupManager()->getCurrentDialog(); }
};

// The expected places are worked out from the screen's height and the mine's position, so the test
// holds for whatever size the window has.
TEST_F(GoldMineScreenTest, TheLevelsClimbInAZigzagTowardsTheMineWithTheLastCentred)
{
    start();
    // Nine levels run through a whole zigzag, two steps out to the right and two to the left. With
    // two levels the second stays in the middle, since the last level is centred whatever its turn
    // would be.
    const struct {
        int levels;
        std::vector<float> steps; // Across from the middle, in steps of 40 points.
    } cases[] = {
        {1, {0}},
        {2, {0, 0}},
        {9, {0, 1, 2, 1, 0, -1, -2, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        ASSERT_NO_FATAL_FAILURE(configure(c.levels));
        Scene_GoldMineEvent* mine = enterMine();
        ASSERT_NE(mine, nullptr);
        const auto& buttons = mine->getLevelButtons();
        ASSERT_EQ(buttons.size(), c.steps.size());

        const Size screenSize = mine->getContentSize();
        const float bottom = 0.1f * screenSize.height;
        // The way from a tenth of the screen's height to 55 points below the mine is divided into
        // one part more than there are levels: ten parts for nine levels.
        const float rise = (mine->getMine()->getPositionY() - 55.0f - bottom) / static_cast<float>(c.levels + 1);
        float y = bottom;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(buttons[i]->getPositionX(), screenSize.width / 2 + 40.0f * c.steps[i], 0.01f);
            EXPECT_NEAR(buttons[i]->getPositionY(), y, 0.01f);
            EXPECT_EQ(buttons[i]->getLevel()->getLevelGoldMine(), static_cast<int>(i));
            // The last gap is wider. Of nine buttons the eighth stands 7 rises above the bottom
            // and the ninth 8.75, which leaves 1.25 rises and the 55 points up to the mine. A
            // single level has no gap and stays at the bottom.
            y += (i + 2 == buttons.size() ? 1.75f : 1.0f) * rise;
        }
        EXPECT_LT(buttons.back()->getPositionY(), mine->getMine()->getPositionY());
    }
}

// Taps a locked level first and the open one afterwards, so that the silence after the first tap
// can be told from the sound of the second.
TEST_F(GoldMineScreenTest, OnlyAnOpenedLevelOpensItsStartScreen)
{
    start();
    ASSERT_NO_FATAL_FAILURE(configure(3));
    Scene_GoldMineEvent* mine = enterMine();
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(events().getLevelState(kMine, 1).state, E_MAP_ITEM_STATE::eLocked);

    // Forgets the sounds made on the way here, so that what is found below comes from the taps.
    audio().effects.clear();
    tap(mine->getLevelButtons()[1].get());
    advance(1.0f);
    EXPECT_EQ(topDialog(mine), nullptr);
    EXPECT_THAT(audio().effects, testing::IsEmpty());

    tap(mine->getLevelButtons()[0].get());
    advance(1.0f);
    auto* info = dynamic_cast<Dialog_InfoWinLoose*>(topDialog(mine));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getMode(), E_WIN_LOOSE_TYPE::eInfo);
    // Opening the start screen also makes the tapped level the current one, which is what Play
    // goes on with.
    EXPECT_EQ(cmain().managerLevel->getCurrentLevel(), events().getLevelData(kMine, 0));
    EXPECT_THAT(audio().effects, testing::Not(testing::IsEmpty()));
}

TEST_F(GoldMineScreenTest, AnOpenedLevelWhoseFileIsMissingOpensNothing)
{
    start();
    ASSERT_NO_FATAL_FAILURE(configure(3));
    Scene_GoldMineEvent* mine = enterMine();
    ASSERT_NE(mine, nullptr);
    // Taking the detail away leaves the level as it would be had its file not been loaded, while
    // its button stays open.
    mine->getLevelButtons()[0]->getLevel()->setLevelDetail(nullptr);

    tap(mine->getLevelButtons()[0].get());
    advance(1.0f);
    EXPECT_EQ(topDialog(mine), nullptr);
    // A start that comes to nothing must leave the menu usable, or the player could not go back.
    EXPECT_TRUE(mine->getTopMenu()->isEnabled());
}

TEST_F(GoldMineScreenTest, TheMineShowsTheFirstRewardOrNothingWithoutOne)
{
    start();
    // With two rewards the label takes the first, 450, and ignores the 2 of the second.
    const struct {
        const char* rewards;
        std::string shown;
    } cases[] = {
        {R"([{"Type":3,"Value":450},{"Type":4,"Value":2}])", "450"},
        {"[]", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        ASSERT_NO_FATAL_FAILURE(configure(2, c.rewards));
        Scene_GoldMineEvent* mine = enterMine();
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->getRewardLabel()->getString(), c.shown);
    }
}

// The day's run ends at midnight, and the screen goes back to the map of the world last played.
TEST_F(GoldMineScreenTest, AtMidnightTheScreenReturnsToTheLastPlayedWorld)
{
    start();
    const struct {
        World lastPlayed;
        E_GAME_SCENE map;
    } cases[] = {
        {World::eMap, E_GAME_SCENE::eMap},
        {World::eSea, E_GAME_SCENE::eMapParallelSea},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(toInt(c.lastPlayed));
        // The index of the case counts the days: the first case plays at noon of the first day,
        // the second 86400 seconds later, when a new run can begin.
        setClock(kNoon + std::chrono::seconds(24h).count() * (&c - cases));
        ASSERT_NO_FATAL_FAILURE(configure(2));
        // Entering a map stores it as the world last played, so the value is set once no further
        // map comes before the mine.
        Data_UserState::getInstance()->getUserData()->lastWorldPlayed = c.lastPlayed;
        const std::time_t left = events().getEventsTimer(kMine);
        ASSERT_EQ(left, std::chrono::seconds(12h).count());

        Scene_GoldMineEvent* mine = enterMine();
        ASSERT_NE(mine, nullptr);
        // Three seconds are left, and the 1.1 seconds of frames let the label refresh. Either of
        // two readings passes, depending on where in a second the refresh falls.
        advanceClock(std::chrono::seconds(left) - 3s);
        advance(1.1f);
        EXPECT_THAT(mine->getTimerLabel()->getString(), testing::AnyOf("00:02", "00:01"));
        EXPECT_EQ(cmain().getCurrentScene(), E_GAME_SCENE::eGoldMineEvent);
        saveScreenshot("gold_mine_before_midnight_" + std::to_string(toInt(c.lastPlayed)));

        advanceClock(3s);
        EXPECT_EQ(sceneAfterLeaving(mine), c.map);
        advance(1.0f);
        saveScreenshot("gold_mine_after_midnight_" + std::to_string(toInt(c.lastPlayed)));
    }
}

TEST_F(GoldMineScreenTest, WithNoTimeLeftTheTimerReadsZeroAndTheScreenLeavesAtOnce)
{
    start();
    ASSERT_NO_FATAL_FAILURE(configure(2));
    Scene_GoldMineEvent* mine = enterMine();
    ASSERT_NE(mine, nullptr);
    // Takes the clock forward by exactly the time left, the border case of zero seconds.
    advanceClock(std::chrono::seconds(events().getEventsTimer(kMine)));
    // Called directly, so that the label is read before a frame can take the screen away.
    mine->updateTimerValue();
    EXPECT_EQ(mine->getTimerLabel()->getString(), GlobalMethods::convertTimeToDisplayString(0));
    EXPECT_EQ(sceneAfterLeaving(mine), E_GAME_SCENE::eMap);
}

TEST_F(GoldMineScreenTest, ACompletedEventSendsThePlayerBackAtOnce)
{
    start();
    ASSERT_NO_FATAL_FAILURE(configure(2));
    // The last of the two levels, index 1, is then given a result, which completes the event while
    // its day still has twelve hours to go.
    events().debugSetLastLevel(kMine);
    events().setLevelState(kMine, 1, {E_MAP_ITEM_STATE::eThreeStars, 1000});
    ASSERT_TRUE(events().isEventCompleted(kMine));
    Scene_Basic* before = screen();
    before->showScene(E_GAME_SCENE::eGoldMineEvent, /*fast=*/true);
    // enterMine() would not do here: the mine leaves by itself, and during its extra second the
    // pointer it hands out could go stale.
    ASSERT_TRUE(advanceUntil([&] { return dynamic_cast<Scene_GoldMineEvent*>(screen()) != nullptr; }));
    EXPECT_EQ(sceneAfterLeaving(screen()), E_GAME_SCENE::eMap);
}

TEST_F(GoldMineScreenTest, TheMapButtonAndTheBackKeyLeaveForTheMap)
{
    start();
    ASSERT_NO_FATAL_FAILURE(configure(2));
    // The key leaves also over an open start screen.
    const struct {
        bool byKey;
        bool overDialog;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    // The event stays configured through the rounds; each ends on the map, from where the next
    // enters a new mine.
    for (const auto& [byKey, overDialog] : cases) {
        SCOPED_TRACE(testing::Message() << byKey << overDialog);
        Scene_GoldMineEvent* mine = enterMine();
        ASSERT_NE(mine, nullptr);
        if (overDialog) {
            tap(mine->getLevelButtons()[0].get());
            advance(1.0f);
            ASSERT_NE(topDialog(mine), nullptr);
        }
        // One press has to be enough even with the dialog open; it must not merely close the
        // dialog.
        if (byKey)
            pressBack();
        else
            tap(mine->getBackButton());
        EXPECT_EQ(sceneAfterLeaving(mine), E_GAME_SCENE::eMap);
    }
}

// The way to a level of the mine and back: Play on its start screen, a won level, and the mine again.
TEST_F(GoldMineScreenTest, AWonLevelLeadsBackToTheMineWithTheNextLevelOpen)
{
    start();
    // A new player would be given the main map's first level instead.
    Data_UserState::getInstance()->getUserData()->setStateForLevel(World::eMap, 0, {E_MAP_ITEM_STATE::eOneStar, 1});
    ASSERT_NO_FATAL_FAILURE(configure(2));
    Scene_GoldMineEvent* mine = enterMine();
    ASSERT_NE(mine, nullptr);
    tap(mine->getLevelButtons()[0].get());
    advance(1.0f);
    auto* info = dynamic_cast<Dialog_InfoWinLoose*>(topDialog(mine));
    ASSERT_NE(info, nullptr);
    tap(info->getPlayButton());
    // The level has to be loaded and waiting for a move before it can be ended.
    ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));

    // Ends the level as won without playing it.
    levelScreen()->onGameFinished(E_QUEST_STATE::eWon);
    advance(1.0f);
    auto* won = dynamic_cast<Dialog_InfoWinLoose*>(topDialog(levelScreen()));
    ASSERT_NE(won, nullptr);
    tap(won->getExitButton());
    Scene_GoldMineEvent* again = nullptr;
    // Dialogs that come up after the win would hold up the way back, so the condition closes
    // whatever is on top at each check. The level screen may be gone already, hence the test for
    // null. Loading the next screen gets up to 20 seconds.
    ASSERT_TRUE(advanceUntil(
        [&] {
            if (auto* dialog = levelScreen() ? topDialog(levelScreen()) : nullptr)
                dialog->closeDialog();
            again = dynamic_cast<Scene_GoldMineEvent*>(screen());
            return again != nullptr;
        },
        20.0f));
    advance(1.0f);
    // How many stars the win earned does not matter here, just that the level is not locked.
    EXPECT_NE(events().getLevelState(kMine, 0).state, E_MAP_ITEM_STATE::eLocked);
    EXPECT_EQ(events().getLevelState(kMine, 1).state, E_MAP_ITEM_STATE::eOpen);
    ASSERT_EQ(again->getLevelButtons().size(), 2u);
}

/// The gold mine at each window height.
class GoldMineScreenLooksTest : public LooksTest<GoldMineScreenTest> {};

TEST_P(GoldMineScreenLooksTest, TheMineAndItsLevelsFitTheScreen)
{
    start();
    // Nine levels fill the zigzag to its full width, 80 points to either side of the middle.
    ASSERT_NO_FATAL_FAILURE(configure(9));
    events().setLevelState(kMine, 0, {E_MAP_ITEM_STATE::eTwoStars, 500});
    Scene_GoldMineEvent* mine = enterMine();
    ASSERT_NE(mine, nullptr);
    saveScreenshot("gold_mine_" + std::to_string(GetParam()));
    // The buttons have to keep between the back button below and the mine above, also in the
    // lowest window.
    for (const auto& button : mine->getLevelButtons()) {
        const Vec2 at = centerOf(button.get());
        EXPECT_GT(at.y, centerOf(mine->getBackButton()).y);
        EXPECT_LT(at.y, mine->getMine()->getPositionY());
    }
    // Comes last, when everything on the screen has been drawn and asked for its pictures.
    EXPECT_THAT(missingAssets(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldMineScreenLooksTest, everyWindowHeight());

} // namespace
} // namespace game
