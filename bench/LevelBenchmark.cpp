// A level on a 9 x 9 board, in the desktop window's size. At rest it should take no more than 60 draw calls and
// allocate nothing in a frame, animations that start or end aside; while its tiles cascade, the game's own share of a
// frame (the turn, the battle and the actions, the walk through the scene and the batching, but not what the driver
// does with the batches) should take no more than 1 ms at the median and 4 ms at the 99th percentile, and a whole frame
// on the software renderer no more than 16.7 ms at the 99th percentile. The board and every other chance of the level
// come from one seed, printed at the start; WREN_LEVEL_SEED=<number> plays another. Only the moves that match are
// timed: a slide that goes back cascades nothing.

#include "AllocationCount.h"
#include "GameFrames.h"
#include "SampleContent.h"
#include "app/AppDelegate.h"
#include "core/CMain.h"
#include "core/CommandLineHelper.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "level/Manager_Level.h"
#include "level/Scene_Game.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"
#include "level/quest/Manager_Quest.h"
#include "level/turn/GameState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;

constexpr int kBoardSide = 9;
/// Long enough for the goals recap, the heroine's walk and the first monster.
constexpr int kOpeningFrames = 60 * 30;
/// Four colours make long chains: on the boards of 500 seeds a move's refills took up to 32 s to come to rest.
constexpr int kMostMoveFrames = 60 * 60;
/// Ten seconds of a board at rest.
constexpr int kRestFrames = 60 * 10;
constexpr double kMilliseconds = 1000.0;
constexpr const char* kLevelFile = WREN_BENCH_SAVES "level_9x9.txt";
constexpr std::uint32_t kDefaultSeed = 1;

std::uint32_t levelSeed()
{
    const char* given = std::getenv("WREN_LEVEL_SEED");
    return given ? static_cast<std::uint32_t>(std::stoul(given)) : kDefaultSeed;
}

/// A square board of random tiles in four colours, a strong monster and many turns, so that the level lasts.
void writeLevelFile()
{
    std::string rows;
    for (int row = 0; row < kBoardSide; ++row) {
        rows += row ? ",[" : "[";
        for (int column = 0; column < kBoardSide; ++column)
            rows += column ? R"(,{"T":21})" : R"({"T":21})";
        rows += "]";
    }
    std::ofstream(kLevelFile) << R"({"L":1,"S1":1000,"S2":2000,"S3":3000,"G":{"R":9,"C":9,"T":[)" << rows
                              << R"(]},"Q":{"TU":99,"M":1,"T":[]},)"
                              << R"("R":[{"T":1,"P":25.0},{"T":5,"P":25.0},{"T":9,"P":25.0},{"T":13,"P":25.0}],)"
                              << R"("E":[{"T":1,"H":900000,"Z":1,"W":[],"S":[]}]})";
}

/// The whole game, started on the level screen as "/d<level file>" starts it; the Java side is missing, so the device
/// answers with its defaults. The game seeds its own sources as it starts, so the seed follows the launch.
AppDelegate& launchGame(std::uint32_t seed)
{
    static AppDelegate app{/*headless=*/true};
    installSampleContent();
    writeLevelFile();
    CommandLineHelper::getInstance()->setCommandLineParams(std::string("/d") + kLevelFile);
    app.launch();
    Random::setSeed(seed);
    return app;
}

/// The frames of the moves that matched, each of them timed twice: the game's own share and the whole frame.
struct MoveFrames {
    std::vector<double> game;
    std::vector<double> whole;
};

double runFrame()
{
    return runGameFrame().total();
}

void runFrame(MoveFrames& frames)
{
    const FrameTime time = runGameFrame();
    frames.game.push_back(time.total());
    frames.whole.push_back(time.whole);
}

Scene_Game* runningLevel()
{
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Scene_Game*>(scene->getChildren().front().get())
                                                  : nullptr;
}

bool isIdle(const Scene_Game* level);

int turnCount()
{
    return CMain::getInstance()->managerLevel->managerQuest->getTurnCount();
}

Scene_Game* startLevel(std::uint32_t seed)
{
    View::getInstance()->setFrameSize(desktopFrameSize());
    launchGame(seed);
    for (int frame = 0; frame < kOpeningFrames; ++frame) {
        runFrame();
        if (Scene_Game* level = runningLevel(); level && isIdle(level))
            return level;
    }
    return runningLevel();
}

bool isIdle(const Scene_Game* level)
{
    const GameState* state = level->getCurrentState();
    return state && state->getStateCurrent() == E_GAME_STATE_TYPE::eIdle;
}

/// Slides a row by one cell, the way a finger would, and gives the frame times until the board is still again.
void slideRow(Scene_Game* level, int row, MoveFrames& times)
{
    EventDispatcher& input = *Director::getInstance()->getEventDispatcher();
    const float cell = level->getGameGrid()->getCellSize();
    const Vec2 from = level->convertToWorldSpace(level->getCellScenePosition(1, row));
    input.dispatchTouch(TouchPhase::eBegan, from, 0);
    for (int step = 1; step <= 6; ++step) {
        input.dispatchTouch(TouchPhase::eMoved, from + Vec2(cell * static_cast<float>(step) / 6.0f, 0.0f), 0);
        runFrame();
    }
    input.dispatchTouch(TouchPhase::eEnded, from + Vec2(cell, 0.0f), 0);
    for (int frame = 0; frame < kMostMoveFrames; ++frame) {
        runFrame(times);
        if (frame > 1 && isIdle(level))
            return;
    }
}

/// The allocations of each frame while nobody touches the board; fewer values when the board did not stay at rest.
std::vector<double> allocationsAtRest(const Scene_Game* level)
{
    std::vector<double> counts;
    for (int frame = 0; frame < kRestFrames && isIdle(level); ++frame) {
        const std::size_t before = allocationCount();
        runFrame();
        counts.push_back(static_cast<double>(allocationCount() - before));
    }
    return counts;
}

void levelFrames(benchmark::State& state)
{
    const std::uint32_t seed = levelSeed();
    std::printf("The level's seed: %u\n", seed);
    state.counters["seed"] = seed;
    Scene_Game* level = startLevel(seed);
    if (!level || !isIdle(level)) {
        state.SkipWithError("the level did not reach the player's turn");
        return;
    }
    runFrame();
    const int restingDrawCalls = Renderer::getInstance()->getDrawCallCount();
    const std::vector<double> restingAllocations = allocationsAtRest(level);
    if (restingAllocations.size() < kRestFrames) {
        state.SkipWithError("the board did not stay at rest");
        return;
    }

    MoveFrames times;
    int row = 1;
    int matchedMoves = 0;
    for (auto _ : state) {
        const int turnsBefore = turnCount();
        MoveFrames move;
        slideRow(level, row, move);
        // Only a move that matches spends a turn and cascades; one that goes back is a few idle frames.
        if (turnCount() < turnsBefore) {
            ++matchedMoves;
            times.game.insert(times.game.end(), move.game.begin(), move.game.end());
            times.whole.insert(times.whole.end(), move.whole.begin(), move.whole.end());
        }
        row = row % kBoardSide + 1;
        if (!isIdle(level)) {
            state.SkipWithError("a move did not come back to the player's turn");
            return;
        }
    }
    if (matchedMoves == 0) {
        state.SkipWithError("no move matched");
        return;
    }
    state.counters["draw calls at rest"] = restingDrawCalls;
    state.counters["allocations at rest median"] = percentile(restingAllocations, 0.5);
    state.counters["allocations at rest p99"] = percentile(restingAllocations, 0.99);
    state.counters["allocations at rest max"] = percentile(restingAllocations, 1.0);
    state.counters["frames"] = static_cast<double>(times.game.size());
    state.counters["moves"] = static_cast<double>(state.iterations());
    state.counters["moves that matched"] = matchedMoves;
    state.counters["median ms"] = percentile(times.game, 0.5) * kMilliseconds;
    state.counters["p99 ms"] = percentile(times.game, 0.99) * kMilliseconds;
    state.counters["whole median ms"] = percentile(times.whole, 0.5) * kMilliseconds;
    state.counters["whole p99 ms"] = percentile(times.whole, 0.99) * kMilliseconds;
}

BENCHMARK(levelFrames)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
