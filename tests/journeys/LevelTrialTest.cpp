// The levels trial: a run of the sample levels of one world, each played on its screen by the test player until it is
// won or lost, with a few tries on the main map. It runs only when its script sets WREN_LEVELS_WORLD, and prints a line
// of figures for every try that begins with "levels try:". WREN_LEVELS_PLAYER=greedy has the player take the best slide
// of each turn in place of any; its lines name the world with "/greedy".

#include "core/CMain.h"
#include "core/translators/EnumTranslators.h"
#include "data/levels/Data_Level.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/levels/Data_Quest.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/worlds/Data_World.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Log.h"
#include "level/Manager_Level.h"
#include "level/quest/Manager_Quest.h"
#include "rules/events/Manager_NightlyLevel.h"
#include "support/LevelPlayer.h"
#include "support/LevelTest.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace engine;
using namespace game;
using namespace support;

/// A level that has no outcome after this many frames has hung.
constexpr int kFramesPerLevel = 60 * 60 * 15;
// The numbers of the levels in the packs that no map lists.
constexpr int kGoldMineNumbers[] = {1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 21, 22, 23, 24, 25};
constexpr int kNightlyLevels = 8;
/// The challenge's tile goals of a day.
constexpr std::size_t kNightlyGoals = 3;
/// The last moves and boards that a hang prints.
constexpr std::size_t kTracedLines = 6;
/// How far apart the seeds of two levels lie, and of two runs: beyond those of every level's tries.
constexpr long kLevelSeedStep = 7919;
constexpr long kRunSeedStep = kLevelSeedStep * 1000;

struct WorldName {
    E_LEVEL_WORLD_TYPE world;
    const char* name;
};

constexpr WorldName kWorlds[] = {
    {E_LEVEL_WORLD_TYPE::eMap, "Map"},
    {E_LEVEL_WORLD_TYPE::eGoldMine, "GoldMine"},
    {E_LEVEL_WORLD_TYPE::eNightlyChallenge, "Nightly"},
    {E_LEVEL_WORLD_TYPE::eForest, "Forest"},
    {E_LEVEL_WORLD_TYPE::eMountains, "Mountains"},
    {E_LEVEL_WORLD_TYPE::eDesert, "Desert"},
    {E_LEVEL_WORLD_TYPE::eSea, "Sea"},
    {E_LEVEL_WORLD_TYPE::eCircus, "Circus"},
    {E_LEVEL_WORLD_TYPE::eClockwork, "Clockwork"},
    {E_LEVEL_WORLD_TYPE::eScience, "Science"},
};

std::optional<long> variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional(std::strtol(value, nullptr, 10)) : std::nullopt;
}

/// A fail-safe may end a state only in a long bonus phase, whose line says so.
bool isFailSafeLine(const std::string& line)
{
    return line.find("fail-safe") != std::string::npos && line.find("bonus phase") == std::string::npos;
}

/// One playable level: its number as the player sees it, and how it is loaded.
struct TrialLevel {
    int number = 0;
    RefPtr<Data_Level> level;
};

/// The levels of a map, in their order, each once.
std::vector<TrialLevel> mapLevels(E_LEVEL_WORLD_TYPE world)
{
    std::vector<TrialLevel> levels;
    std::set<int> seen;
    const Data_Worlds* definition = CMain::getInstance()->getWorldDefinition(world);
    if (!definition)
        return levels;
    for (const RefPtr<Data_World>& chapter : definition->getArrWorlds()) {
        for (const RefPtr<Data_Level>& level : chapter->getArrLevels()) {
            if (seen.insert(level->getLevel()).second)
                levels.push_back({level->getLevel() + 1, level});
        }
    }
    return levels;
}

TrialLevel goldMineLevel(int number)
{
    const ValueMap entry = {
        {"Level", Value(number)}, {"LevelGoldMine", Value(number)}, {"MapPosX", Value(0)}, {"MapPosY", Value(0)}};
    return {number, Data_Level::createWithValueMap(entry, 0, E_LEVEL_WORLD_TYPE::eGoldMine)};
}

/// The challenge's file with goals drawn as the game draws them for a day.
TrialLevel nightlyLevel(int number)
{
    auto level = makeRef<Data_Level>();
    Data_LevelDetail* detail = Data_LevelDetail::createWithFile(format("level%d.txt", number), 0, /*pathIsFull=*/false,
                                                                E_LEVEL_WORLD_TYPE::eNightlyChallenge);
    if (detail) {
        Manager_NightlyLevel::Goals goals;
        while (goals.size() < kNightlyGoals)
            Manager_NightlyLevel::generateRandomQuest(goals);
        detail->getQuest()->tileGoals = std::move(goals);
    }
    level->setWorldType(E_LEVEL_WORLD_TYPE::eNightlyChallenge);
    level->setIsNightlyLevel(true);
    level->setLevelDetail(detail);
    return {number, level};
}

std::vector<TrialLevel> worldLevels(E_LEVEL_WORLD_TYPE world)
{
    std::vector<TrialLevel> levels;
    if (world == E_LEVEL_WORLD_TYPE::eGoldMine) {
        for (const int number : kGoldMineNumbers)
            levels.push_back(goldMineLevel(number));
    } else if (world == E_LEVEL_WORLD_TYPE::eNightlyChallenge) {
        for (int number = 1; number <= kNightlyLevels; ++number)
            levels.push_back(nightlyLevel(number));
    } else {
        levels = mapLevels(world);
    }
    return levels;
}

class LevelTrial : public LevelTest {
protected:
    // Outside its trial the test must cost nothing, not even the start of the game.
    void SetUp() override
    {
        if (!variable("WREN_LEVELS_WORLD"))
            GTEST_SKIP() << "a trial, which the levels script starts";
        startGame();
    }

    /// Prints the try's line and tells whether the level was won.
    bool playOnce(const std::string& worldName, const TrialLevel& trial, int attempt, LevelPlayer::Style style)
    {
        const auto seed = static_cast<std::uint32_t>(trial.number * kLevelSeedStep + attempt + _run * kRunSeedStep);
        setSeed(seed);
        // The turn count decides nothing in play but when the level runs out of moves, so a level played with more
        // turns than it gives shows on the same seed how many of them the player needs.
        if (_turns)
            trial.level->getLevelDetail()->getQuest()->setTurns(static_cast<std::uint16_t>(*_turns));
        const std::size_t linesBefore = logLines().size();
        cmain().managerLevel->loadDataForLevel(trial.level.get());
        screen()->showScene(E_GAME_SCENE::eGame, /*fast=*/true);
        std::string problem;
        LevelPlayer::Result result;
        if (!advanceUntil([] { return levelScreen() != nullptr; }))
            problem = "the level screen did not come";
        else
            result = LevelPlayer(seed, style).playToOutcome(kFramesPerLevel * kFrameSeconds);

        const std::vector<std::string> lines = logLines();
        // Far more turns than a level may give take the end's bonus tiles longer than the fail-safe waits.
        for (std::size_t index = linesBefore; index < lines.size() && problem.empty() && !_turns; ++index) {
            if (isFailSafeLine(lines[index]))
                problem = lines[index];
        }
        if (problem.empty() && !result.faults.empty())
            problem = result.faults.front();
        if (problem.empty() && result.outcome == E_QUEST_STATE::eNil)
            problem = "no outcome";

        int turns = 0;
        if (const Manager_Quest* quests = cmain().managerLevel->managerQuest.get())
            turns = static_cast<int>(quests->getOriginalTurnCount());
        const int movesLeft = turns - result.moves;
        const bool won = problem.empty() && result.outcome == E_QUEST_STATE::eWon;
        const std::string outcome =
            !problem.empty() ? "hang" : (won ? "won" : EnumTranslators::E_QUEST_STATE_TrackingName(result.outcome));
        std::printf("levels try: %s %d %d %s %d %d %d %s\n", worldName.c_str(), trial.number, attempt, outcome.c_str(),
                    result.moves, movesLeft, turns, problem.empty() ? "-" : problem.c_str());
        std::fflush(stdout);
        // The last moves and boards before a hang, for whoever mends it.
        if (!problem.empty()) {
            for (std::size_t index = result.trace.size() > kTracedLines ? result.trace.size() - kTracedLines : 0;
                 index < result.trace.size(); ++index)
                std::printf("levels trace: %s\n", result.trace[index].c_str());
        }
        EXPECT_EQ(problem, "") << worldName << " level " << trial.number;
        if (levelScreen())
            leaveLevel();
        return won;
    }

private:
    /// Which run of the trial this is: each plays every level on seeds of its own.
    long _run = variable("WREN_LEVELS_SEED").value_or(0);
    /// The turns that every level gets in place of its own, when the turns that the player needs are measured.
    std::optional<long> _turns = variable("WREN_LEVELS_TURNS");
};

/// WREN_LEVELS_WORLD (an index into the table of worlds), WREN_LEVELS_FIRST and WREN_LEVELS_LAST (level numbers),
/// WREN_LEVELS_TRIES, the tries on different seeds for a main-map level that is not won at once, and WREN_LEVELS_EVERY,
/// which plays only every so many levels from the first, for a quick look while the levels are tuned. WREN_LEVELS_SEED
/// gives the run seeds of its own, to see how much the figures owe to chance. WREN_LEVELS_TURNS gives every level that
/// many turns, so that a won try's moves are the turns that the player needed.
TEST_F(LevelTrial, PlaysEveryLevelOfAWorld)
{
    const long world = *variable("WREN_LEVELS_WORLD");
    ASSERT_TRUE(world >= 0 && world < std::ssize(kWorlds)) << "no such world: " << world;
    const WorldName& chosen = kWorlds[world];
    const long first = variable("WREN_LEVELS_FIRST").value_or(1);
    const long last = variable("WREN_LEVELS_LAST").value_or(std::numeric_limits<long>::max());
    const long tries = chosen.world == E_LEVEL_WORLD_TYPE::eMap ? variable("WREN_LEVELS_TRIES").value_or(1) : 1;
    const char* player = std::getenv("WREN_LEVELS_PLAYER");
    const bool greedy = player && std::string_view(player) == "greedy";
    const LevelPlayer::Style style = greedy ? LevelPlayer::Style::eGreedy : LevelPlayer::Style::eRandom;
    const std::string worldName = std::string(chosen.name) + (greedy ? "/greedy" : "");

    // A new player is given the first level whatever he asks for.
    Data_UserState::getInstance()->getUserData()->setStateForLevel(E_LEVEL_WORLD_TYPE::eMap, 0,
                                                                   {E_MAP_ITEM_STATE::eOneStar, 1});
    const std::vector<TrialLevel> levels = worldLevels(chosen.world);
    ASSERT_FALSE(levels.empty());
    const long every = std::max(1L, variable("WREN_LEVELS_EVERY").value_or(1));
    const auto inRange = [&](const TrialLevel& trial) {
        return trial.number >= first && trial.number <= last && (trial.number - first) % every == 0;
    };
    std::printf("levels count: %s %zu\n", worldName.c_str(),
                static_cast<std::size_t>(std::ranges::count_if(levels, inRange)));
    for (const TrialLevel& trial : levels) {
        if (!inRange(trial))
            continue;
        if (!trial.level || !trial.level->getLevelDetail()) {
            std::printf("levels try: %s %d 1 hang 0 0 0 the level does not load\n", worldName.c_str(), trial.number);
            ADD_FAILURE() << chosen.name << " level " << trial.number << " does not load";
            continue;
        }
        for (int attempt = 1; attempt <= tries && !playOnce(worldName, trial, attempt, style); ++attempt) {
        }
    }
}

} // namespace
