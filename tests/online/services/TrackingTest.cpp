/*
 * Checks the analytics events that the game hands to Java, by reading them back from the log of
 * device calls. Most tests start the game through begin(), play, leave or lose a level, and
 * compare the parameters of the event that follows; a few call Tracking directly to reach states
 * that play would take long to produce. Taking events empties the log, so they must be taken in
 * the order in which they are needed.
 */
#include "online/services/Tracking.h"
#include "core/device/GlobalSettings.h"
#include "data/levels/Data_Level.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "dialogs/level/Dialog_InfoWinLoose.h"
#include "gui/buttons/UB_Circle.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "level/Manager_Level.h"
#include "level/quest/Manager_Quest.h"
#include "level/quest/Quest.h"
#include "support/JavaDevice.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

#include <map>

namespace game {
namespace {

using namespace support;
using testing::Contains;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::Pair;

/// One "trackMap" call as the Java side logged it.
struct TrackedEvent {
    std::string name;
    // Values are text, as logged, so numbers are compared as strings.
    std::map<std::string, std::string> parameters;
};

/// Reads "trackMap(level_start, {a=1, b=x})" back into its parts.
std::vector<TrackedEvent> takeTrackedEvents()
{
    constexpr std::string_view kPrefix = "trackMap(";
    std::vector<TrackedEvent> events;
    // Takes the whole log: calls of other kinds are dropped here and cannot be looked for
    // afterwards.
    for (const std::string& call : takeDeviceCalls()) {
        if (!call.starts_with(kPrefix))
            continue;
        const std::size_t comma = call.find(", {");
        // For "trackMap(level_start, {a=1, b=x})" the prefix is 9 long and the comma is at 20, so
        // the name is the 11 characters from 9.
        TrackedEvent event{call.substr(kPrefix.size(), comma - kPrefix.size()), {}};
        // Skips ", {" in front and leaves out "})" at the end. In the same example the body starts
        // at 23 and is 33 - 20 - 5 = 8 long: "a=1, b=x".
        const std::string body = call.substr(comma + 3, call.size() - comma - 5);
        for (std::size_t at = 0; at < body.size();) {
            // The last entry has no separator after it, so the end of the body closes it. In the
            // example the entries end at 3 and 8, and the position goes from 0 to 5 to 10, which
            // ends the loop. A value must not contain a comma followed by a space, as it would be
            // cut there.
            const std::size_t end = std::min(body.find(", ", at), body.size());
            const std::string entry = body.substr(at, end - at);
            // The first equals sign divides key from value, so a value may hold further ones.
            const std::size_t equals = entry.find('=');
            event.parameters[entry.substr(0, equals)] = entry.substr(equals + 1);
            at = end + 2;
        }
        events.push_back(std::move(event));
    }
    return events;
}

/// The one event of that name among those taken since the last call.
TrackedEvent takeOnly(const std::string& name)
{
    // Events of other names are taken and dropped as well. After asking for "level_end", an
    // earlier "level_start" is gone.
    std::vector<TrackedEvent> found;
    for (TrackedEvent& event : takeTrackedEvents()) {
        if (event.name == name)
            found.push_back(std::move(event));
    }
    // An ASSERT cannot be used in a function that returns a value, so a wrong count is noted and
    // the test goes on. With none found, an empty event is returned and the caller's checks fail
    // on it.
    EXPECT_EQ(found.size(), 1u) << name;
    return found.empty() ? TrackedEvent{} : found.front();
}

// The default health, for tests that do not need the monster beaten.
constexpr int kToughMonster = 1500;
// Low enough for the monster to be beaten within the two turns of the test that plays to a win.
constexpr int kWeakMonster = 30;
constexpr int kLevelWithoutLesson = 30;
/// A level screen comes, or a level ends, within this.
constexpr float kSwitchSeconds = 30.0f;

/// A board of random tiles, with the goals and the monster's health given. A number past the first levels keeps their
/// lessons away.
std::string levelWithGoals(const std::string& goals, int health = kToughMonster, int number = 1)
{
    // Six rows of six cells, which must agree with the R and C written into the level below. A
    // comma goes before each row but the first.
    std::string rows;
    for (int row = 0; row < 6; ++row)
        rows += std::string(row ? "," : "") + R"([{"T":21},{"T":21},{"T":21},{"T":21},{"T":21},{"T":21}])";
    return R"({"L":)" + std::to_string(number) + R"(,"S1":100,"S2":200,"S3":300,"F":0,"G":{"R":6,"C":6,"T":[)" + rows +
           R"(]},"Q":)" + goals +
           R"(,"R":[{"T":1,"P":25.0},{"T":5,"P":25.0},{"T":9,"P":25.0},{"T":13,"P":25.0}],)"
           R"("E":[{"T":1,"H":)" +
           std::to_string(health) + R"(,"Z":1,"W":[],"S":[]}]})";
}

// Runs levels with tracking opted in and gives short access to the goals and the profile.
class TrackingTest : public LevelTest {
protected:
    /// Starts the game, with the level file when one is given, and opts in once it runs.
    void begin(const std::string& levelJson = "")
    {
        if (levelJson.empty())
            startGame();
        else
            startWithLevelFile(writeScratchFile("level1.txt", levelJson));
        GlobalSettings::getInstance()->serverOptIn = true;
        // Drops what start-up logged, so a test begins with an empty log.
        takeDeviceCalls();
    }

    static Manager_Quest& goals() { return *cmain().managerLevel->managerQuest; }
    static Data_UserStateData& profile() { return *Data_UserState::getInstance()->getUserData(); }

    /// Plays a level of the sample content until its board is the player's, and leaves it lost or as it stands.
    static std::map<std::string, std::string> playAndLeave(int index, bool lose)
    {
        // The index counts from zero, while the reported level number counts from one.
        enterLevel(E_LEVEL_WORLD_TYPE::eMap, index);
        EXPECT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));
        // Losing is forced once the board is idle, so no moves have to be played for it.
        if (lose)
            goals().looseNoPossibleMoves();
        leaveLevel();
        // This also drops the "level_start" of the same visit, so the caller cannot ask for it
        // later.
        return takeOnly("level_end").parameters;
    }
};

TEST_F(TrackingTest, ALevelIsReportedAsItStartsAndAsItEnds)
{
    begin();
    // Level 3 gets two stars and those before it three, so the "2" expected below can come from no
    // record but its own.
    profile().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, 3, {E_MAP_ITEM_STATE::eTwoStars, 500});
    for (int level = 0; level < 3; ++level)
        profile().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level, {E_MAP_ITEM_STATE::eThreeStars, 900});
    enterLevel(E_LEVEL_WORLD_TYPE::eMap, 3);
    const auto start = takeOnly("level_start").parameters;
    // Index 3 is reported as level 4.
    EXPECT_THAT(start, Contains(Pair("level_number", "4")));
    EXPECT_THAT(start, Contains(Pair("level_world", "LevelsMap")));
    EXPECT_THAT(start, Contains(Pair("most_stars_acquired", "2")));
    EXPECT_THAT(start, Contains(Pair("level_losing_streak", "0")));
    EXPECT_THAT(start, Contains(Pair("life_balance", std::to_string(profile().getLives()))));
    EXPECT_THAT(start, Contains(Pair("starting_moves", std::to_string(goals().getTurnCount()))));
    // Boosters that the player cannot buy yet count as none.
    EXPECT_THAT(start, Contains(Pair("booster_amount_BREAK_TILE", "0")));
    EXPECT_THAT(start, Contains(Pair("booster_amount_SPAWN_POWER_TILE", "0")));
    // The result belongs to the end of a level, so its key is absent here, not merely empty.
    EXPECT_THAT(start, Not(Contains(Key("result"))));

    ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));
    const auto slides = LevelPlayer::findSlides();
    // Must stop the test when there is no slide, since front() of an empty list is undefined.
    ASSERT_THAT(slides, Not(IsEmpty()));
    LevelPlayer::perform(slides.front());
    ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));
    // Read while the level is still open, to compare with what is reported on leaving it.
    const unsigned score = goals().getScore();
    EXPECT_GT(score, 0u);
    leaveLevel();
    const auto end = takeOnly("level_end").parameters;
    // Leaving a level that is neither won nor lost reports it as still being played.
    EXPECT_THAT(end, Contains(Pair("result", "PLAYING")));
    EXPECT_THAT(end, Contains(Pair("score_achieved", std::to_string(score))));
    EXPECT_THAT(end, Contains(Key("goal_type_1")));
    // One turn has been spent, yet the end repeats the number of moves the level began with.
    EXPECT_THAT(end, Contains(Pair("starting_moves", start.at("starting_moves"))));
}

TEST_F(TrackingTest, APlayedLevelReachesJavaAsThePlayerStartsWinsAndLeavesIt)
{
    // Two turns against a weak monster, from the level's start screen on the map.
    begin(levelWithGoals(R"({"TU":2,"M":1,"T":[]})", kWeakMonster, kLevelWithoutLesson));
    // Starting with a level file opens that level directly. The test leaves it for the map, and
    // drops the events of that visit, to enter again the way a player does.
    leaveLevel();
    takeTrackedEvents();
    Data_Level* level = cmain().managerLevel->getCurrentLevel();
    Manager_PopupDialogs& mapDialogs = *screen()->getPopupManager();
    auto* info = mapDialogs.getDialog<Dialog_InfoWinLoose>(E_DIALOG_TYPE::eInfoWinLoose);
    ASSERT_NE(info, nullptr);
    info->showForInfo(level);
    mapDialogs.showDialog(info);
    // Gives the dialog time to come up before its button is tapped.
    advance(1.0f);
    tap(info->getPlayButton());
    // The map has to give way to the level screen, so the wait is for the screen first and for an
    // idle board after it.
    ASSERT_TRUE(advanceUntil([] { return levelScreen() != nullptr; }, kSwitchSeconds));
    ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));
    const auto start = takeOnly("level_start").parameters;
    EXPECT_THAT(start, Contains(Pair("level_number", std::to_string(level->getLevel() + 1))));
    EXPECT_THAT(start, Contains(Pair("starting_moves", "2")));

    // The fixed seed makes the player choose the same moves in each run, which keeps the win
    // within two turns repeatable.
    const LevelPlayer::Result played = LevelPlayer(kDefaultSeed).playToOutcome();
    EXPECT_THAT(played.faults, IsEmpty());
    ASSERT_EQ(played.outcome, E_QUEST_STATE::eWon);
    const std::string score = std::to_string(goals().getScore());
    // Winning alone sends nothing; the end is reported once the player leaves.
    EXPECT_THAT(takeTrackedEvents(), IsEmpty());
    Dialog_InfoWinLoose* result = nullptr;
    // The current dialog may be missing or of another type, and the cast then gives null, so the
    // wait goes on. When it succeeds, the captured pointer is left on the active dialog for the
    // tap below.
    ASSERT_TRUE(advanceUntil(
        [&result] {
            result = levelScreen()
                         ? dynamic_cast<Dialog_InfoWinLoose*>(levelScreen()->getPopupManager()->getCurrentDialog())
                         : nullptr;
            return result && result->getIsActive();
        },
        kSwitchSeconds));
    tap(result->getExitButton());
    // Whatever rewards come first go at a tap each.
    for (int taps = 0; taps < 10 && !(screen() && screen()->isWorldMap()); ++taps) {
        // Taps while a dialog is open, and otherwise just lets time pass, so that no tap falls on
        // a bare screen. The screen can be null while one gives way to another.
        if (screen() && screen()->getPopupManager()->getDialogCount() != 0)
            tap(winSize().center());
        advance(1.0f);
    }
    // Ten rounds are the limit; a dialog that never closes fails here instead of hanging the test.
    ASSERT_TRUE(screen() && screen()->isWorldMap());
    const auto end = takeOnly("level_end").parameters;
    EXPECT_THAT(end, Contains(Pair("result", "WIN")));
    EXPECT_THAT(end, Contains(Pair("score_achieved", score)));
    // The level asks for the monster alone, so it is goal 1, and beating it counts as 1.
    EXPECT_THAT(end, Contains(Pair("goal_type_1", "MONSTER")));
    EXPECT_THAT(end, Contains(Pair("goal_achieved_1", "1")));
    EXPECT_THAT(end, Contains(Pair("level_losing_streak", "0")));
}

TEST_F(TrackingTest, LosingStreaksCountLossesOfTheLevelAndOfAllLevels)
{
    begin();
    for (int level = 0; level < 4; ++level)
        profile().setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, level, {E_MAP_ITEM_STATE::eOneStar, 100});
    // The first loss makes the level's streak 1 and the second makes both streaks 2. One visit
    // checks the level's streak, the other the global one.
    EXPECT_THAT(playAndLeave(2, /*lose=*/true), Contains(Pair("level_losing_streak", "1")));
    EXPECT_THAT(playAndLeave(2, /*lose=*/true), Contains(Pair("global_losing_streak", "2")));

    enterLevel(E_LEVEL_WORLD_TYPE::eMap, 2);
    EXPECT_THAT(takeOnly("level_start").parameters, Contains(Pair("level_losing_streak", "2")));
    leaveLevel();
    // Leaving a level that is still being played changes neither streak.
    EXPECT_THAT(takeOnly("level_end").parameters, Contains(Pair("global_losing_streak", "2")));

    enterLevel(E_LEVEL_WORLD_TYPE::eMap, 3);
    const auto other = takeOnly("level_start").parameters;
    // Two losses on index 2 leave index 3 with a streak of its own at 0, while the global one is
    // still 2.
    EXPECT_THAT(other, Contains(Pair("level_losing_streak", "0")));
    EXPECT_THAT(other, Contains(Pair("global_losing_streak", "2")));
    leaveLevel();
    takeTrackedEvents();
}

TEST_F(TrackingTest, AWinEndsBothLosingStreaks)
{
    // The goal is a score of 100 with no monster to beat, so the test can win by setting the
    // score.
    begin(levelWithGoals(R"({"TU":15,"M":0,"S":100,"T":[]})"));
    Tracking& tracking = *Tracking::getInstance();
    Manager_Level& level = *cmain().managerLevel;
    goals().looseNoPossibleMoves();
    // Called directly, so the level stays open and the second round can be set up on it.
    tracking.trackLevel_End();
    // The streak must first stand at 1, or the zeros after the win would prove nothing.
    EXPECT_THAT(takeOnly("level_end").parameters, Contains(Pair("global_losing_streak", "1")));

    // The same level once more, with fresh goals, and won.
    level.loadDataForLevel(level.getCurrentLevel());
    tracking.trackLevel_Start();
    goals().setScore(1000);
    // The score of 1000 is past the goal of 100; the final stage is set by hand in place of turns
    // played.
    goals().setQuestStateStage(E_QUEST_STATE_STAGE::eFinal);
    tracking.trackLevel_End();
    const auto won = takeOnly("level_end").parameters;
    EXPECT_THAT(won, Contains(Pair("result", "WIN")));
    EXPECT_THAT(won, Contains(Pair("level_losing_streak", "0")));
    EXPECT_THAT(won, Contains(Pair("global_losing_streak", "0")));
}

TEST_F(TrackingTest, GoalsAreNamedAndCountedByTheirKind)
{
    // Thirty pink tiles, and a score.
    begin(levelWithGoals(R"({"TU":15,"M":0,"S":100,"T":[{"T":1,"A":30}]})"));
    ASSERT_EQ(goals().getQuests().size(), 2u);
    // The score goal comes first in the list and the tiles last. Goal numbers in the event count
    // from one, so the tiles are goal 2.
    const Quest& pink = *goals().getQuests().back();
    ASSERT_EQ(pink.getValueType(), E_QUEST_VALUE_TYPE::eCounted);
    engine::ValueMap map;
    Tracking::getInstance()->addData_GoalsInfo(map);
    EXPECT_EQ(map.at("goal_type_1").asString(), "SCORE");
    EXPECT_EQ(map.at("goal_type_2").asString(), "TILE_PINK");
    EXPECT_EQ(map.at("goal_set_2").asInt(), 30);
    // A counted goal's value is what remains. With 30 still to collect, the achieved amount is 30
    // - 30 = 0.
    EXPECT_EQ(map.at("goal_achieved_2").asInt(), 30 - pink.getValue());
}

TEST_F(TrackingTest, NothingIsSentWithoutAnOptInAndEverythingOnceOneIsOn)
{
    begin();
    GlobalSettings::getInstance()->serverOptIn = false;
    // Makes sure no other opt-in is on, since the silence expected below depends on all of them
    // being off.
    ASSERT_FALSE(GlobalSettings::getInstance()->hasAnyOptIn());
    enterLevel(E_LEVEL_WORLD_TYPE::eMap, 0);
    leaveLevel();
    EXPECT_THAT(takeTrackedEvents(), IsEmpty());

    // The tracker was never started, as no opt-in was on at start-up.
    EXPECT_FALSE(Tracking::getInstance()->hasNativeTracker());
    // Not the switch that begin() sets: one opt-in of another kind is enough for events to be
    // sent.
    GlobalSettings::getInstance()->pushOptIn = true;
    enterLevel(E_LEVEL_WORLD_TYPE::eMap, 0);
    EXPECT_EQ(takeOnly("level_start").name, "level_start");
    leaveLevel();
}

TEST_F(TrackingTest, APaymentNamesWhereWhatAndWithWhichCurrency)
{
    begin();
    // One case for each of three currencies, as the key of the spent amount depends on it. The
    // last case also checks that a payment without place or type is sent as "UNKNOWN" and not left
    // out.
    const struct {
        E_VIRTUAL_PAYMENT_LOCATION location;
        E_VIRTUAL_PAYMENT_TYPE type;
        E_CURRENCY_TYPE currency;
        const char* source;
        const char* item;
        const char* spentKey;
    } cases[] = {
        {E_VIRTUAL_PAYMENT_LOCATION::eOutOfMovesDialog, E_VIRTUAL_PAYMENT_TYPE::eMove, E_CURRENCY_TYPE::eHard,
         "OUT_OF_MOVES_DIALOG", "MOVE", "diamond_spent"},
        {E_VIRTUAL_PAYMENT_LOCATION::eLifeDialog, E_VIRTUAL_PAYMENT_TYPE::eLife, E_CURRENCY_TYPE::eSoft, "LIFE_DIALOG",
         "LIFE", "gold_spent"},
        {E_VIRTUAL_PAYMENT_LOCATION::eNil, E_VIRTUAL_PAYMENT_TYPE::eNil, E_CURRENCY_TYPE::eRare, "UNKNOWN", "UNKNOWN",
         "star_spent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // The payment is first filled with the current balances, then with the item and its price,
        // and sent last.
        S_PAYMENT_VIRTUAL payment = Tracking::getPaymentVirtualCurrentValues(c.location, c.type);
        Tracking::updateVirtualPayment_GenericItem(payment, 5, c.currency, 12);
        Tracking::getInstance()->trackPaymentVirtual(payment);
        const auto sent = takeOnly("payment_virtual").parameters;
        EXPECT_THAT(sent, Contains(Pair("item_source", c.source)));
        EXPECT_THAT(sent, Contains(Pair("item_name", c.item)));
        // Amount 5 and price 12 differ, so mixing them up would show.
        EXPECT_THAT(sent, Contains(Pair("item_amount", "5")));
        EXPECT_THAT(sent, Contains(Pair(c.spentKey, "12")));
        // Nothing is charged in this test, so the balance before the payment is still the present
        // one.
        EXPECT_THAT(sent, Contains(Pair("gold_before", std::to_string(profile().getSoftCurrency()))));
    }
}

TEST_F(TrackingTest, TheUnsentBuildersDescribeJewelsDropRatesAndBoostersUsed)
{
    begin();
    enterLevel(E_LEVEL_WORLD_TYPE::eMap, 0);
    Tracking& tracking = *Tracking::getInstance();
    // The hammer is recorded first and twice, the reverse of the order expected below, so the
    // order of use cannot pass for the order of values.
    tracking.addBonusUsed(E_BONUS_TYPE::eHammer);
    tracking.addBonusUsed(E_BONUS_TYPE::eHammer);
    tracking.addBonusUsed(E_BONUS_TYPE::eSpawnPower);
    // The three builders add to the same map, each with keys of its own.
    engine::ValueMap map;
    tracking.addData_LevelProgression(map);
    tracking.addData_GemDropRate(map);
    tracking.addData_Amulet(map);
    // In the order of the boosters' values.
    EXPECT_EQ(map.at("booster_used_type_1").asString(), "SPAWN_POWER_TILE");
    // The hammer comes second, with its two uses added together in one entry.
    EXPECT_EQ(map.at("booster_used_amount_2").asInt(), 2);
    EXPECT_GT(map.at("gem_drop_rate_PINK").asFloat(), 0.0f);
    EXPECT_THAT(map, Contains(Key("gem_drop_rate_CURRENCY_RARE")));
    EXPECT_THAT(map, Contains(Key(testing::StartsWith("amulet_level_"))));
    leaveLevel();
}

} // namespace
} // namespace game
