// A level on a 9 x 9 board. At rest it should take no more than 60 draw calls; while its tiles cascade, the game's own
// share of a frame (the turn, the battle and the actions, the walk through the scene and the batching, but not what
// the driver does with the batches) should take no more than 1 ms at the median and 4 ms at the 99th percentile.

#include "GameFrames.h"
#include "SampleContent.h"
#include "core/AppDelegate.h"
#include "core/CommandLineHelper.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "level/Scene_Game.h"
#include "level/board/GameGrid.h"
#include "level/board/GameObject_Tile.h"
#include "level/board/Manager_Grid.h"
#include "level/turn/GameState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace game {
namespace {

using namespace engine;

constexpr Size kFrameSize{540.0f, 960.0f};
constexpr int kBoardSide = 9;
/// Long enough for the goals recap, the heroine's walk and the first monster.
constexpr int kOpeningFrames = 60 * 30;
constexpr int kMostMoveFrames = 60 * 20;
constexpr const char* kLevelFile = WREN_BENCH_SAVES "level_9x9.txt";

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
/// answers with its defaults.
AppDelegate& launchGame()
{
    static AppDelegate app{/*headless=*/true};
    installSampleContent();
    writeLevelFile();
    CommandLineHelper::getInstance()->setCommandLineParams(std::string("/d") + kLevelFile);
    app.launch();
    return app;
}

double runFrame()
{
    return runGameFrame().total();
}

Scene_Game* runningLevel()
{
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Scene_Game*>(scene->getChildren().front().get())
                                                  : nullptr;
}

bool isIdle(const Scene_Game* level);

Scene_Game* startLevel()
{
    View::getInstance()->setFrameSize(kFrameSize);
    launchGame();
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
void slideRow(Scene_Game* level, int row, std::vector<double>& times)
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
        times.push_back(runFrame());
        if (frame > 1 && isIdle(level))
            return;
    }
}

void levelFrames(benchmark::State& state)
{
    Scene_Game* level = startLevel();
    if (!level || !isIdle(level)) {
        state.SkipWithError("the level did not reach the player's turn");
        return;
    }
    runFrame();
    const int restingDrawCalls = Renderer::getInstance()->getDrawCallCount();

    std::vector<double> times;
    int row = 1;
    for (auto _ : state) {
        slideRow(level, row, times);
        row = row % kBoardSide + 1;
        if (!isIdle(level)) {
            state.SkipWithError("a move did not come back to the player's turn");
            return;
        }
    }
    state.counters["draw calls at rest"] = restingDrawCalls;
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["median ms"] = percentile(times, 0.5) * 1000.0;
    state.counters["p99 ms"] = percentile(times, 0.99) * 1000.0;
}

BENCHMARK(levelFrames)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
