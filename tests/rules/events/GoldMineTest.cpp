/*
 * Drives the gold mine event through the running rules, with a controlled clock and time zone, and
 * checks when a run opens, how long it lasts and what remains of its progress. The fixture
 * restarts the rules with four levels and three variants and brings the map to the opening level,
 * so a test begins with the event available. The tests then move the clock, write progress through
 * the rules or straight into the store, and often restart the rules to see what was really saved.
 * Clock changes, restarts and checks build on one another within a test, so their order matters.
 */
#include "core/constants/LocalNotifications.h"
#include "data/levels/Data_Level.h"
#include "rules/RunningRulesTest.h"
#include "rules/events/Logic_SpecialEvents.h"

#include <algorithm>
#include <climits>

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using enum E_MAP_ITEM_STATE;
using States = std::vector<E_MAP_ITEM_STATE>;

constexpr auto kMine = SPECIAL_EVENT_ID::eGoldMine;
constexpr int kOpensAt = 10;
// Start of the store keys that the tests write directly; the rest names the field, as in
// "_level_1_state" for the state of the level at index 1.
const std::string kPrefix = "Logic_GoldMineEvent_Data";

class GoldMineTest : public RunningRulesTest {
protected:
    void SetUp() override
    {
        RunningRulesTest::SetUp();
        configureLevels(4);
        reachLevel(kOpensAt);
    }

    // Restarts the rules after the configuration changes, so that what follows runs on rules
    // started with the new numbers. A count of 0 is allowed and leaves the event without levels.
    static void configureLevels(int count)
    {
        configure(engine::format(
            R"({"GoldMineEvent": {"AvailableFromLevel": %d, "LevelCount": %d, "LevelVariationsCount": 3}})", kOpensAt,
            count));
        restartRules();
    }

    static Logic_SpecialEvents& events() { return *rules().specialEvents; }

    // Collects the states in level order, so one comparison covers the whole row as well as its
    // length.
    static States states()
    {
        States result;
        for (int i = 0; i < events().getLevelCount(kMine); ++i)
            result.push_back(events().getLevelState(kMine, i).state);
        return result;
    }
};

TEST_F(GoldMineTest, StaysShutUntilTheMapHasReachedItsLevel)
{
    cmain().resetEverything();
    reachLevel(kOpensAt - 1);
    EXPECT_FALSE(events().isEventPeriod(kMine));
    EXPECT_TRUE(notificationsTagged(C_LOCAL_NOTIFY_GOLD_MINE).empty());
    // The event opens as soon as level 10 is reached, without a restart of the rules.
    reachLevel(kOpensAt);
    EXPECT_TRUE(events().isEventPeriod(kMine));
}

TEST_F(GoldMineTest, ARunLastsUntilLocalMidnightAndTheVariantsTakeTurns)
{
    setTimeZone("Europe/Prague");
    setLocalTime(14h + 30min);
    ASSERT_TRUE(events().isEventPeriod(kMine));
    // From 14:30 to midnight leaves 9 h 30 min.
    EXPECT_EQ(events().getEventsTimer(kMine), seconds(9h + 30min));

    // The first run has variant 1, so three midnights give 2, 3 and then 1 again, because only
    // three variants are configured.
    for (const int variant : {2, 3, 1}) {
        SCOPED_TRACE(variant);
        // Leaves progress behind, so that the check of the states below shows that a new run
        // starts from its first level.
        events().setLevelState(kMine, 0, {eOneStar, 10});
        setLocalTime(24h);
        // At midnight itself the old run is over and the next has not begun; one second later it
        // has.
        EXPECT_FALSE(events().isEventPeriod(kMine));
        advanceClock(1s);
        ASSERT_TRUE(events().isEventPeriod(kMine));
        EXPECT_EQ(events().getLevelVariant(kMine), variant);
        EXPECT_EQ(states(), (States{eOpen, eLocked, eLocked, eLocked}));

        const Data_Level* level = events().getLevelData(kMine, 2);
        // Each variant takes its levels from a block of ten: index 2 is level 12 in variant 2,
        // level 22 in variant 3 and level 2 in variant 1. The number within the mine stays 2.
        EXPECT_EQ(level->getLevel(), 2 + 10 * (variant - 1));
        EXPECT_EQ(level->getLevelGoldMine(), 2);
        EXPECT_NE(level->getLevelDetail(), nullptr);
    }
    const auto reminders = notificationsTagged(C_LOCAL_NOTIFY_GOLD_MINE);
    ASSERT_EQ(reminders.size(), 1u);
    // The clock stands at 00:00:01, so 32 h less one second ends at 08:00 on the following day.
    // The runs before have left no reminders of their own.
    EXPECT_EQ(reminders[0].delay, seconds(32h - 1s));
    EXPECT_FALSE(reminders[0].text.starts_with("Notifications."));
}

TEST_F(GoldMineTest, ProgressSurvivesARestartAndAWonRunStaysShutForTheDay)
{
    ASSERT_TRUE(events().isEventPeriod(kMine));
    events().setLevelState(kMine, 0, {eTwoStars, 100});
    // Stars and score are kept apart, each at its best: the second result has fewer stars but more
    // points, so two stars and 250 points remain.
    events().setLevelState(kMine, 0, {eOneStar, 250});
    restartRules();
    EXPECT_EQ(states(), (States{eTwoStars, eOpen, eLocked, eLocked}));
    EXPECT_EQ(events().getLevelState(kMine, 0).score, 250);

    // Jumping to the last level rewrites the levels before it as won with one star, so even the
    // two stars of the first one are gone.
    events().debugSetLastLevel(kMine);
    EXPECT_EQ(states(), (States{eOneStar, eOneStar, eOneStar, eOpen}));
    // Winning the last level completes the run, which shuts the event and sets its timer to 0,
    // while the states stay readable.
    events().setLevelState(kMine, 3, {eThreeStars, 1});
    restartRules();
    EXPECT_TRUE(events().isEventCompleted(kMine));
    EXPECT_EQ(events().getEventsTimer(kMine), 0);
    EXPECT_FALSE(events().isEventPeriod(kMine));
    EXPECT_EQ(states().back(), eThreeStars);

    // A clock set back two days must not reopen a run that was won. The 72 h after it end one day
    // past the win, where a new run begins.
    advanceClock(-48h);
    EXPECT_FALSE(events().isEventPeriod(kMine));
    advanceClock(72h);
    EXPECT_TRUE(events().isEventPeriod(kMine));
    EXPECT_FALSE(events().isEventCompleted(kMine));

    events().reset();
    EXPECT_EQ(events().getLevelVariant(kMine), 1);
    EXPECT_EQ(events().getEventsTimer(kMine), 0);
}

TEST_F(GoldMineTest, ARunThatAClockAheadStartedKeepsItsVariantAndProgressWhenItsTimeIsWorkedOutAgain)
{
    constexpr std::chrono::hours kTenYears{10 * 365 * 24};
    ASSERT_TRUE(events().isEventPeriod(kMine));
    const std::time_t rightTime = engine::Clock::now();
    // The run starts while the clock is ten years ahead, so its stored times lie far in the future
    // once the clock is right again.
    setClock(rightTime + seconds(kTenYears));
    events().debugSetNextEvent(kMine);
    events().setLevelState(kMine, 0, {eTwoStars, 300});
    ASSERT_EQ(events().getLevelVariant(kMine), 2);

    setClock(rightTime);
    restartRules();
    ASSERT_TRUE(events().isEventPeriod(kMine));
    // The end is worked out anew from the right time and lies at most a day away, instead of ten
    // years. Variant and progress belong to the same run and are kept.
    EXPECT_LE(events().getEventsTimer(kMine), seconds(24h));
    EXPECT_EQ(events().getLevelVariant(kMine), 2);
    EXPECT_EQ(events().getLevelData(kMine, 1)->getLevel(), 1 + 10);
    EXPECT_EQ(states(), (States{eTwoStars, eOpen, eLocked, eLocked}));
    EXPECT_EQ(events().getLevelState(kMine, 0).score, 300);
}

TEST_F(GoldMineTest, ARunFromMidnightOfTheLongestDaysIsNoClockAhead)
{
    // Local days that a change of daylight saving lengthens, and the zones furthest east and west.
    constexpr int kYearSince1900 = 2026 - 1900;
    const struct {
        const char* zone;
        int month, day;
        std::chrono::minutes length;
    } cases[] = {
        {"Antarctica/Troll", 10, 25, 26h},          {"Europe/Prague", 10, 25, 25h},
        {"Australia/Lord_Howe", 4, 5, 24h + 30min}, {"Pacific/Kiritimati", 10, 25, 24h},
        {"Pacific/Pago_Pago", 10, 25, 24h},
    };
    // Counts over the whole log, so a case compares the count before and after its restart and is
    // not disturbed by earlier lines.
    const auto linesTellingAClockAhead = [this] {
        return std::ranges::count_if(
            logLines(), [](const std::string& line) { return line.find("the clock ran ahead") != std::string::npos; });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        setTimeZone(c.zone);
        // The tm fields count months from 0 and years from 1900, hence the two subtractions.
        setClock(engine::Clock::fromLocal({.tm_mday = c.day, .tm_mon = c.month - 1, .tm_year = kYearSince1900}));
        // Drops the run of the case before, so that a new one starts exactly at this midnight and
        // lasts the whole local day.
        events().reset();
        ASSERT_TRUE(events().isEventPeriod(kMine));
        EXPECT_EQ(events().getEventsTimer(kMine), seconds(c.length));

        const auto linesBefore = linesTellingAClockAhead();
        advanceClock(1s);
        restartRules();
        // The restart reads a run whose end is up to 26 h away and must take it as it is: 25 h in
        // Prague become 24 h 59 min 59 s, with no new line in the log.
        EXPECT_EQ(events().getEventsTimer(kMine), seconds(c.length - 1s));
        EXPECT_EQ(linesTellingAClockAhead(), linesBefore);
    }
}

TEST_F(GoldMineTest, StoredStatesAreBroughtInLineWithTheCurrentLevel)
{
    ASSERT_TRUE(events().isEventPeriod(kMine));
    // The current level decides over the stored states. Index 0 lies before it and is raised to
    // one star, index 1 keeps its three stars, index 2 is current and becomes open again, and
    // index 3 is locked.
    store().setIntegerForKey(kPrefix + "_actual_level", 2);
    store().setIntegerForKey(kPrefix + "_level_1_state", toInt(eThreeStars));
    store().setIntegerForKey(kPrefix + "_level_2_state", toInt(eTwoStars));
    store().setIntegerForKey(kPrefix + "_level_3_state", toInt(eOpen));
    restartRules();
    ASSERT_TRUE(events().isEventPeriod(kMine));
    EXPECT_EQ(states(), (States{eOneStar, eThreeStars, eOpen, eLocked}));
}

TEST_F(GoldMineTest, StoredProgressOutsideTheEventIsRepairedAndLogged)
{
    ASSERT_TRUE(events().isEventPeriod(kMine));
    // Each value lies outside its range. The variant falls back to 1, the current level to index
    // 0, the state to what that position calls for, and the score to 0.
    store().setIntegerForKey(kPrefix + "_level_variant", INT_MAX);
    store().setIntegerForKey(kPrefix + "_actual_level", -5);
    store().setIntegerForKey(kPrefix + "_level_0_state", 77);
    store().setIntegerForKey(kPrefix + "_level_1_score", -1);
    restartRules();

    ASSERT_TRUE(events().isEventPeriod(kMine));
    EXPECT_EQ(events().getLevelVariant(kMine), 1);
    EXPECT_EQ(events().getLevelData(kMine, 2)->getLevel(), 2);
    EXPECT_EQ(states(), (States{eOpen, eLocked, eLocked, eLocked}));
    EXPECT_EQ(events().getLevelState(kMine, 1).score, 0);
    // The closing quote belongs to the pattern, so the log has to name the whole key and not just
    // a longer one that begins alike.
    for (const char* key : {"_level_variant\"", "_actual_level\"", "_level_0_state\"", "_level_1_score\""})
        EXPECT_THAT(logLines(), Contains(AllOf(HasSubstr("damaged under"), HasSubstr(kPrefix + key)))) << key;
}

TEST_F(GoldMineTest, WithoutLevelsItIsNeverAvailable)
{
    // With no levels there is no first or last one to write to, so the calls below must neither
    // store a state nor schedule a reminder.
    configureLevels(0);
    events().reset();
    events().debugSetLastLevel(kMine);
    events().debugSetNextEvent(kMine);
    EXPECT_FALSE(events().isEventPeriod(kMine));
    EXPECT_FALSE(store().hasKey(kPrefix + "_level_0_state"));
    EXPECT_TRUE(notificationsTagged(C_LOCAL_NOTIFY_GOLD_MINE).empty());
}

} // namespace
} // namespace game
