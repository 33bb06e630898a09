// Sample levels played on screen to their outcome with real drags, chosen so that between them every board object and
// every kind of goal comes up.

#include "core/translators/EnumTranslators.h"
#include "engine/base/Log.h"
#include "gui/popups/Manager_PopupDialogs.h"
#include "level/board/GameGrid.h"
#include "level/board/Manager_Grid.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"

#include <set>

#include <gmock/gmock.h>

#include <algorithm>

namespace {

using namespace engine;
using namespace game;
using namespace support;
using testing::IsEmpty;

// One row of the table. The index both picks the level and, plus one, gives the seed and the
// test's name; the text is only printed as a trace when a check fails.
struct SampleLevel {
    int index; ///< On the main map, counted from 0.
    const char* shows;
};

// Tests pick rows by position as well as by value: kSpread[8] is the row with index 64, not level
// 8. A row put in or taken out ahead of those changes the level they play.
constexpr SampleLevel kSpread[] = {
    {0, "a monster to defeat"},
    {1, "tiles to collect"},
    {4, "two monsters and power tiles on the board"},
    {6, "a score to reach and currency tiles"},
    {12, "flowers, which are destroyable teleports, and holes in the board"},
    {16, "goo"},
    {34, "ice"},
    {63, "skulls to destroy"},
    {64, "skulls thrown by the monsters"},
    {121, "hidden objects under stones"},
    {124, "the smallest hidden object"},
    {161, "bombs"},
    {193, "the largest hidden object and the hardest stone"},
    {197, "the thickest ice"},
    {201, "gears"},
    {216, "the strongest flowers and power tiles to collect"},
    {241, "flasks and the big flask"},
    {265, "the thickest goo"},
    // Later rows keep the places that the tests below pick by.
    {22, "delivery places and a delivery goal"},
};

/// A fail-safe may end a state only in a long bonus phase, whose line says so.
bool isFailSafeLine(const std::string& line)
{
    // Both conditions are needed: a line with "fail-safe" counts as a fault unless the same line
    // also names the bonus phase.
    return line.find("fail-safe") != std::string::npos && line.find("bonus phase") == std::string::npos;
}

std::string describe(const LevelPlayer::Result& result)
{
    return format("%s after %d moves, %d drags given back",
                  EnumTranslators::E_QUEST_STATE_TrackingName(result.outcome).c_str(), result.moves,
                  result.returnedDrags);
}

class LevelSpreadJourneyTest : public LevelTest, public testing::WithParamInterface<SampleLevel> {
protected:
    void SetUp() override { startGame(); }

    // The seed is set before the level is entered, so that random draws made while it loads follow
    // it too. The player gets the same number, which leaves one value to fix the whole game.
    LevelPlayer::Result play(const SampleLevel& level, std::uint32_t seed)
    {
        setSeed(seed);
        enterLevel(E_LEVEL_WORLD_TYPE::eMap, level.index);
        return LevelPlayer(seed).playToOutcome();
    }

    std::vector<std::string> failSafes() const
    {
        std::vector<std::string> lines = logLines();
        std::erase_if(lines, [](const std::string& line) { return !isFailSafeLine(line); });
        return lines;
    }
};

TEST_P(LevelSpreadJourneyTest, PlaysToAnOutcomeWithAWholeBoardAfterEveryTurn)
{
    const SampleLevel& level = GetParam();
    SCOPED_TRACE(level.shows);
    // Each row keeps a fixed seed of its own, one above its index: the level at index 0 plays on
    // seed 1, the one at 64 on seed 65.
    const LevelPlayer::Result result = play(level, static_cast<std::uint32_t>(level.index) + 1);
    SCOPED_TRACE(describe(result));
    // A lost level passes as well as a won one; only a game that came to no outcome fails here.
    EXPECT_NE(result.outcome, E_QUEST_STATE::eNil);
    EXPECT_GT(result.moves, 0);
    EXPECT_THAT(result.faults, IsEmpty());
    EXPECT_THAT(failSafes(), IsEmpty());
    EXPECT_THAT(missingAssets(), IsEmpty());
}

// Names count from 1, so index 64 becomes Level65. GoogleTest wants them unique, so an index may
// stand in the table only once.
INSTANTIATE_TEST_SUITE_P(SampleLevels, LevelSpreadJourneyTest, testing::ValuesIn(kSpread),
                         [](const testing::TestParamInfo<SampleLevel>& info) {
                             return "Level" + std::to_string(info.param.index + 1);
                         });

// Borrows the game start and play() for tests that choose their own levels. They are run without a
// parameter, so GetParam() must not be called in them.
class LevelJourneyTest : public LevelSpreadJourneyTest {};

TEST_F(LevelJourneyTest, OneSeedGivesTheSameGameTwice)
{
    constexpr SampleLevel kLevel = kSpread[2];
    constexpr std::uint32_t kSeed = 7;
    const LevelPlayer::Result first = play(kLevel, kSeed);
    leaveLevel();
    const LevelPlayer::Result second = play(kLevel, kSeed);
    leaveLevel();
    // A neighbouring seed has to give another game; otherwise the equal traces would also come
    // from a trace that ignores the seed.
    const LevelPlayer::Result otherSeed = play(kLevel, kSeed + 1);
    // Two games without a move could have equal traces and prove nothing.
    ASSERT_GT(first.moves, 0);
    EXPECT_EQ(second.trace, first.trace);
    EXPECT_NE(otherSeed.trace, first.trace);
}

// Caches fill while the first levels are played; after that, each level gives back what it took.
TEST_F(LevelJourneyTest, LiveObjectsDoNotGrowFromLevelToLevel)
{
    const SampleLevel levels[] = {kSpread[0], kSpread[5], kSpread[7]};
    std::vector<std::size_t> counts;
    for (int round = 0; round < 2; ++round) {
        for (const SampleLevel& level : levels) {
            SCOPED_TRACE(level.shows);
            EXPECT_THAT(play(level, 3).faults, IsEmpty());
            leaveLevel();
            step();
            counts.push_back(liveObjects());
        }
    }
    // The ceiling is the highest count of the first round, not each level's own: 100, 120 and 110
    // would allow up to 120 for all three levels of the second. The 3 here and in the loop is the
    // length of the list above and must change with it.
    const std::size_t afterFirstRound = *std::max_element(counts.begin(), counts.begin() + 3);
    for (std::size_t index = 3; index < counts.size(); ++index)
        EXPECT_LE(counts[index], afterFirstRound) << "after level " << index;
}

// The pictures of a level's high points: a row half way through its slide, the first cascade, the first throw and
// the won level's cheer.
TEST_F(LevelJourneyTest, PhotographsADragACascadeAThrowAndAWin)
{
    constexpr SampleLevel kThrowingMonsters = kSpread[8];
    enterLevel(E_LEVEL_WORLD_TYPE::eMap, kThrowingMonsters.index);
    ASSERT_TRUE(advanceUntilState(E_GAME_STATE_TYPE::eIdle));

    const std::vector<LevelPlayer::Slide> slides = LevelPlayer::findSlides();
    ASSERT_FALSE(slides.empty());
    const LevelPlayer::Slide slide = slides.front();
    // For a column slide the line is the first coordinate and the touch starts at 1 along it; for
    // a row slide the two change places.
    const Vec2 from = levelScreen()->convertToWorldSpace(
        levelScreen()->getCellScenePosition(slide.column ? slide.line : 1, slide.column ? 1 : slide.line));
    const Vec2 along = slide.column ? Vec2(0.0f, 1.0f) : Vec2(1.0f, 0.0f);
    const float cell = levelScreen()->getGameGrid()->getCellSize();
    touchDown(from);
    // Six steps of 0.3 cells bring the finger to 1.8 cells, with a frame after each. It stays down
    // for the picture, and the release below repeats the 1.8 so that the slide doesn't jump at its
    // end.
    for (int move = 1; move <= 6; ++move) {
        touchMove(from + along * (cell * 0.3f * static_cast<float>(move)));
        step();
    }
    saveScreenshot("journey_drag");
    touchUp(from + along * (cell * 1.8f));

    std::set<std::string> taken;
    const auto photograph = [&](const std::string& name, float afterSeconds) {
        // The hook can ask for the same picture on many frames; insert() reports true only for a
        // new name, so just the first request waits and saves.
        if (taken.insert(name).second) {
            advance(afterSeconds);
            saveScreenshot(name);
        }
    };
    LevelPlayer player(5);
    E_GAME_STATE_TYPE previous = E_GAME_STATE_TYPE::eNil;
    player.onFrame = [&](E_GAME_STATE_TYPE state) {
        // A destroy that follows a refill is a cascade.
        if (state == E_GAME_STATE_TYPE::eDestroy && previous == E_GAME_STATE_TYPE::eRespawn)
            photograph("journey_cascade", 0.2f);
        // This update must follow the cascade check, which needs the state before the current one.
        // eNil is passed over, so eRespawn, eNil, eDestroy still counts as a cascade.
        if (state != previous && state != E_GAME_STATE_TYPE::eNil)
            previous = state;
        if (state == E_GAME_STATE_TYPE::eEncounterRespawn)
            photograph("journey_throw", 0.6f);
        if (levelScreen()->getPopupManager()->isDialogStacked(E_DIALOG_TYPE::eDreamIsSaved))
            photograph("journey_win", 0.6f);
    };
    const LevelPlayer::Result result = player.playToOutcome();
    EXPECT_THAT(result.faults, IsEmpty());
    EXPECT_TRUE(taken.contains("journey_cascade"));
    EXPECT_TRUE(taken.contains("journey_throw"));
    // The level may be lost, but then there must be no picture of a win, and a won level must have
    // one.
    EXPECT_EQ(taken.contains("journey_win"), result.outcome == E_QUEST_STATE::eWon);
}

} // namespace
