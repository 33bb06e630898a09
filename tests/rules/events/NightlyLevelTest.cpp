/*
 * Checks the nightly level: its opening hours, the goals it draws for a day, its place as the
 * current level and its first notification. The goals are read through the manager's current level
 * detail, while the store holds them as text, so the tests can change the text and see how the
 * next read takes it. Time is set by hand, and a store reload or a restart of the rules shows what
 * outlasts the running game.
 */
#include "core/constants/LocalNotifications.h"
#include "core/translators/EnumTranslators.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/worlds/Data_Worlds.h"
#include "level/Manager_Level.h"
#include "rules/RunningRulesTest.h"
#include "rules/events/Manager_NightlyLevel.h"

#include <set>

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace support;

class NightlyLevelTest : public RunningRulesTest {
protected:
    static Manager_NightlyLevel& nightly() { return *Manager_NightlyLevel::getInstance(); }
    static Manager_NightlyLevel::Goals goals() { return nightly().getCurrentLevelDetail()->getQuest()->tileGoals; }
    // Writes the goals in the form in which the store keeps them, a tile and its amount in turn:
    // "5|30|10|2|17|30" is 30 of tile 5, 2 of tile 10 and 30 of tile 17.
    static std::string goalText() { return Manager_NightlyLevel::getStringFromQuests(goals()); }
};

TEST_F(NightlyLevelTest, IsOpenFromSixUntilMidnightAndWonOnceADay)
{
    setTimeZone("America/New_York");
    setLocalTime(18h - 1s);
    EXPECT_FALSE(nightly().getIsLevelAvailable());
    // One second before opening the wait is 1.
    EXPECT_EQ(nightly().getTimeToNextNC(), 1);

    setLocalTime(18h);
    EXPECT_TRUE(nightly().getIsLevelAvailable());
    EXPECT_EQ(nightly().getTodayKey(), "15_0_120");
    EXPECT_EQ(nightly().getTimeRemaining(), seconds(6h));
    // While the level is open, the wait already counts to the opening of the next day, not to the
    // present one.
    EXPECT_EQ(nightly().getTimeToNextNC(), seconds(24h));

    nightly().setTodayLevelWon();
    restartRules();
    EXPECT_FALSE(nightly().getIsLevelAvailable());
    // Midnight ends the day that was won, but the new day's level still waits for 18:00.
    setLocalTime(24h);
    EXPECT_FALSE(nightly().getIsLevelAvailable());
    setLocalTime(18h);
    EXPECT_TRUE(nightly().getIsLevelAvailable());
}

TEST_F(NightlyLevelTest, EachDayHasThreeDifferentGoalsThatHoldForTheDay)
{
    std::set<E_GAME_TILE> everAsked;
    for (int day = 0; day < 30; ++day) {
        std::set<E_GAME_TILE> tiles;
        for (const Data_QuestTile* goal : goals()) {
            // A tile that stays the same once its power is taken away is a plain one. Plain tiles
            // are asked for 30 times, tiles with a power only twice.
            const bool isPlain = EnumTranslators::E_GAME_TILE_NoPower(goal->getTile()) == goal->getTile();
            EXPECT_EQ(goal->getAmount(), isPlain ? 30 : 2);
            tiles.insert(goal->getTile());
        }
        // A set drops duplicates, so a size of 3 proves three different tiles. This has to be
        // checked before merge, which moves the new tiles out of the set.
        EXPECT_EQ(tiles.size(), 3u);
        const std::string first = goalText();
        // After the reload the goals have to come out of the store again, so equal text shows that
        // they were saved and not drawn a second time.
        store().reload();
        EXPECT_EQ(goalText(), first);
        everAsked.merge(tiles);
        advanceClock(24h);
    }
    // Thirty days are enough for each of the ten possible tiles to have been asked for.
    EXPECT_EQ(everAsked.size(), 10u);
}

TEST_F(NightlyLevelTest, StoredGoalsAreUsedOnlyWhenTheyAreWhole)
{
    const std::string key = "Logic_NightlyLevel_Quests";
    // Marks the stored goals as today's; otherwise the text below could be replaced for its age
    // and not for its content.
    store().setStringForKey("Logic_NightlyLevel_LastDayGenerated", nightly().getTodayKey());
    store().setStringForKey(key, "5|30|10|2|17|30");
    EXPECT_EQ(goalText(), "5|30|10|2|17|30");

    // The second goal lacks its amount. All three goals are drawn anew and written back, so store
    // and goals agree again.
    store().setStringForKey(key, "5|30|10");
    EXPECT_EQ(goals().size(), 3u);
    EXPECT_EQ(store().getStringForKey(key), goalText());

    // Goals that no day could have asked for are damage: told, and replaced by new ones.
    for (const char* damaged : {"999|30|10|2|17|30", "x|30|10|2|17|30", "5|70000|10|2|17|30", "5|-30|10|2|17|30"}) {
        SCOPED_TRACE(damaged);
        store().setStringForKey(key, damaged);
        // The log goes on growing over the cases, so only lines added after this point count for
        // the present one.
        const std::size_t linesBefore = logLines().size();
        // This read finds the damage and replaces the goals; the checks after it see the new ones.
        EXPECT_NE(goalText(), damaged);
        EXPECT_EQ(goals().size(), 3u);
        for (const Data_QuestTile* goal : goals())
            EXPECT_GT(goal->getAmount(), 0);
        const std::vector<std::string> lines = logLines();
        EXPECT_THAT(std::vector(lines.begin() + static_cast<std::ptrdiff_t>(linesBefore), lines.end()),
                    testing::Contains(testing::HasSubstr("damaged under \"" + key + "\"")));
    }
}

TEST_F(NightlyLevelTest, IsActiveWhileItIsTheCurrentLevel)
{
    Manager_Level& levels = *cmain().managerLevel;
    levels.loadDataForNightlyLevel();
    step();
    EXPECT_TRUE(nightly().getIsNightlyLevelActive());
    EXPECT_EQ(levels.getCurrentLevelDetail()->getWorldType(), E_LEVEL_WORLD_TYPE::eNightlyChallenge);
    cmain().gameKillProtectionActivate();
    // With nowWhenMissing false a missing time reads as 0, so this shows that the protection
    // stored no time while the nightly level was current.
    EXPECT_EQ(CMain::getTimeFromUserDefault(&store(), "WrenConfigKillProtection", /*nowWhenMissing=*/false), 0);

    levels.loadDataForLevel(cmain().getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap)->getLevelWithID(0));
    EXPECT_FALSE(nightly().getIsNightlyLevelActive());
}

TEST_F(NightlyLevelTest, IsIntroducedByOneNotification)
{
    setLocalTime(17h);
    // The second call finds the introduction already made and adds nothing. At 17:00 the one
    // notification is due in an hour, when the level opens.
    nightly().notification_scheduleFirstRun();
    nightly().notification_scheduleFirstRun();
    const auto scheduled = notificationsTagged(C_LOCAL_NOTIFY_NIGHTLY_CH);
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].delay, seconds(1h));
    EXPECT_FALSE(scheduled[0].text.starts_with("Notifications."));
    EXPECT_TRUE(store().getBoolForKey("Logic_NightlyLevel_WasIntroduced"));
}

} // namespace
} // namespace game
