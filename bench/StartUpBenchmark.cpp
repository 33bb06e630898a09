// Reading the sample content's eight maps with their 560 level files, as every start does. It should take no more
// than 100 ms.
//
// Starting the game until a map takes touches, in frames at the game's own pace as the desktop host runs them, from a
// save folder of its own. A new player's first start goes into the first lesson, so ./measure has the host start once
// in that folder before, and this is the start of a player who has played before. The Java side and the window are
// missing; ./measure times them from outside.

#include "GameFrames.h"
#include "SampleContent.h"
#include "app/AppDelegate.h"
#include "core/CMain.h"
#include "data/config/Data_GameConfig.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "map/Scene_Map.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace game {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr const char* kStartUpSaves = WREN_BENCH_SAVES "startup/";
constexpr int kMostStartFrames = 60 * 20;
constexpr double kMilliseconds = 1000.0;

void loadingMapsAndLevels(benchmark::State& state)
{
    installSampleContent();
    Data_GameConfig::getInstance()->deserializeFromFile();
    for (auto _ : state) {
        CMain::getInstance()->loadWorlds();
        drainAutoreleasePool();
    }

    const Data_Level* last = CMain::getInstance()
                                 ->getWorldDefinition(kParallelWorlds.back())
                                 ->getLevelWithID(Data_Worlds::kLevelsPerChapter - 1);
    if (!last || !last->getLevelDetail())
        state.SkipWithError("the sample levels did not load");
}

bool mapTakesTouches()
{
    const Scene* scene = Director::getInstance()->getRunningScene();
    const auto* map = scene && !scene->getChildren().empty()
                          ? dynamic_cast<const Scene_Map*>(scene->getChildren().front().get())
                          : nullptr;
    return map && map->isMapInteractive();
}

void startingOnTheMap(benchmark::State& state)
{
    static AppDelegate app{/*headless=*/true};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        View::getInstance()->setFrameSize(desktopFrameSize());
        installSampleContent(kStartUpSaves);
        if (!app.launch()) {
            state.SkipWithError("the game did not launch");
            return;
        }
        const Clock::time_point launched = Clock::now();
        int frames = 0;
        while (frames < kMostStartFrames && !mapTakesTouches() && app.runLoopOnce())
            ++frames;
        const Clock::time_point onMap = Clock::now();
        if (!mapTakesTouches()) {
            state.SkipWithError("no map came to take touches");
            return;
        }
        state.counters["launch ms"] = std::chrono::duration<double>(launched - start).count() * kMilliseconds;
        state.counters["frames to the map"] = frames;
        state.counters["to the map ms"] = std::chrono::duration<double>(onMap - start).count() * kMilliseconds;
        app.terminate();
    }
}

BENCHMARK(loadingMapsAndLevels)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(startingOnTheMap)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
