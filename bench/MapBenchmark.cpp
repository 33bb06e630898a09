// The world map of a player who has passed nearly every level, in the desktop window's size. A scrolling frame on the
// main map of 280 levels should cost the game (the actions, the walk through the scene and the batching, but not what
// the driver does with the batches) no more than 1.15 times a frame on a parallel map of 40 levels at the median of ten
// runs that take turns, and no more than 1 ms. The pictures of all level buttons should go out as one batch. Building
// the map when a level returns to it should take no more than 150 ms, the fades of the scene switch aside. A whole
// scrolling frame on the software renderer should take no more than 16.7 ms at the 99th percentile.

#include "GameFrames.h"
#include "SampleContent.h"
#include "app/AppDelegate.h"
#include "core/CMain.h"
#include "core/translators/EnumTranslators.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateTutorial.h"
#include "data/worlds/Data_World.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Random.h"
#include "engine/nodes/SpriteBatchNode.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gui/scenes/Scene_Transition.h"
#include "map/Scene_Map.h"
#include "map/widgets/MapButton.h"
#include "rules/LogicManager.h"
#include "rules/map/Manager_MapMovements.h"
#include "rules/progress/Logic_MapChests.h"
#include "rules/prompts/Logic_NewWorldInfo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using World = E_LEVEL_WORLD_TYPE;

constexpr int kStartFrames = 60 * 30;
/// Long enough for the map's entry transition and its first steps.
constexpr int kSettleFrames = 60 * 3;
/// Of one run; each run goes on where the last one on the same map stopped.
constexpr int kScrollFrames = 60 * 5;
constexpr int kScrollRuns = 10;
/// A brisk fling, in points per frame.
constexpr float kScrollStep = 24.0f;
/// The level that the player has just won on the return from a level: the last but two of the main map.
constexpr int kReturnLevel = 277;
constexpr double kMilliseconds = 1000.0;

/// The creatures' pauses and every other chance of the maps come from one seed, 1 unless WREN_MAP_SEED gives another.
std::uint32_t mapSeed()
{
    constexpr std::uint32_t kDefaultSeed = 1;
    const char* given = std::getenv("WREN_MAP_SEED");
    return given ? static_cast<std::uint32_t>(std::stoul(given)) : kDefaultSeed;
}

double runFrame()
{
    return runGameFrame().total();
}

Scene_Basic* runningScreen()
{
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Scene_Basic*>(scene->getChildren().front().get())
                                                  : nullptr;
}

Scene_Map* runningMap(World world)
{
    auto* map = dynamic_cast<Scene_Map*>(runningScreen());
    return map && map->getWorldType() == world ? map : nullptr;
}

int levelCount(World world)
{
    int count = 0;
    for (const auto& section : CMain::getInstance()->getWorldDefinition(world)->getArrWorlds())
        count += static_cast<int>(section->getArrLevels().size());
    return count;
}

/// Every level but the last of each map passed with three stars, every crate opened, every tutorial done and every
/// world announced, so that the map opens nothing by itself.
void writeSeasonedProfile()
{
    Data_UserState& profile = *Data_UserState::getInstance();
    Data_UserStateData& data = *profile.getUserData();
    for (const World world : {World::eMap, World::eForest, World::eMountains, World::eDesert, World::eSea,
                              World::eCircus, World::eClockwork, World::eScience}) {
        const int last = levelCount(world) - 1;
        for (int level = 0; level < last; ++level)
            data.setStateForLevel(world, level, {E_MAP_ITEM_STATE::eThreeStars, 1});
        data.setStateForLevel(world, last, {E_MAP_ITEM_STATE::eOpen, 0});
        for (const auto& [level, crate] : LogicManager::getInstance()->mapChests->getMapCrates(world))
            data.openedCrates[world].insert(crate->crateId);
        if (world != World::eMap)
            LogicManager::getInstance()->newWorldInfo->setWorldShown(world);
    }
    Data_UserStateTutorial& tutorials = *profile.getUserTutorial();
    tutorials.setTutorialStateMagicBox(E_TUTORIAL_MAGICBOX_STATE::eDone);
    tutorials.setTutorialStateJewelPassive(E_TUTORIAL_JEWEL_PASSIVE_STATE::eDone);
    CMain::getInstance()->managerMapMovements->init();
}

/// The whole game, without the Java side, so the device answers with its defaults; launched once for all the
/// benchmarks. False when no map came up.
bool launchGame()
{
    static AppDelegate app{/*headless=*/true};
    static bool onMap = false;
    static bool launched = false;
    if (launched)
        return onMap;
    launched = true;
    View::getInstance()->setFrameSize(desktopFrameSize());
    installSampleContent();
    app.launch();
    // The game seeds its own sources as it starts, so the seed follows the launch.
    const std::uint32_t seed = mapSeed();
    std::printf("The map's seed: %u\n", seed);
    Random::setSeed(seed);
    for (int frame = 0; frame < kStartFrames && !onMap; ++frame) {
        runFrame();
        onMap = dynamic_cast<Scene_Map*>(runningScreen()) != nullptr;
    }
    if (onMap)
        writeSeasonedProfile();
    return onMap;
}

/// Switches to the map of the world as the game's buttons do, and lets its entry run out.
Scene_Map* enterMap(World world)
{
    Scene_Basic* from = runningScreen();
    if (!from)
        return nullptr;
    from->showScene(EnumTranslators::E_WORLD_TYPE_TO_GAME_SCENE(world), /*fast=*/true);
    for (int frame = 0; frame < kStartFrames && !runningMap(world); ++frame)
        runFrame();
    for (int frame = 0; frame < kSettleFrames; ++frame)
        runFrame();
    return runningMap(world);
}

/// The frame times of scrolling up and down the whole map at a steady speed, and where the scrolling stands.
struct ScrollRun {
    std::vector<double> frames;
    std::vector<double> steps;
    std::vector<double> walks;
    std::vector<double> wholes;
    float y = 0.0f;
    float step = -kScrollStep;
};

void scrollFrames(Scene_Map* map, ScrollRun& run)
{
    ScrollZoomLayer* layer = map->getScrollLayer();
    const float top = std::min(0.0f, map->getContentSize().height - layer->getVirtualSize().height);
    float& y = run.y;
    float& step = run.step;
    for (int frame = 0; frame < kScrollFrames; ++frame) {
        if (y + step < top || y + step > 0.0f)
            step = -step;
        y += step;
        layer->setVirtualPosition({layer->getVirtualPosition().x, y}, /*animated=*/false);
        const FrameTime time = runGameFrame();
        run.frames.push_back(time.total());
        run.steps.push_back(time.steps);
        run.walks.push_back(time.walk);
        run.wholes.push_back(time.whole);
    }
}

void report(benchmark::State& state, const std::string& name, const ScrollRun& run)
{
    state.counters[name + " median ms"] = percentile(run.frames, 0.5) * kMilliseconds;
    state.counters[name + " p99 ms"] = percentile(run.frames, 0.99) * kMilliseconds;
    state.counters[name + " steps median ms"] = percentile(run.steps, 0.5) * kMilliseconds;
    state.counters[name + " walk median ms"] = percentile(run.walks, 0.5) * kMilliseconds;
    state.counters[name + " whole median ms"] = percentile(run.wholes, 0.5) * kMilliseconds;
    state.counters[name + " whole p99 ms"] = percentile(run.wholes, 0.99) * kMilliseconds;
}

void scrollingFrames(benchmark::State& state)
{
    if (!launchGame()) {
        state.SkipWithError("the game did not come up on the map");
        return;
    }
    ScrollRun mainRun;
    ScrollRun parallelRun;
    for (auto _ : state) {
        Scene_Map* main = enterMap(World::eMap);
        if (!main) {
            state.SkipWithError("the main map did not come up");
            return;
        }
        state.counters["main levels"] = static_cast<double>(main->getLevelButtons().size());
        scrollFrames(main, mainRun);
        Scene_Map* parallel = enterMap(World::eForest);
        if (!parallel) {
            state.SkipWithError("the parallel map did not come up");
            return;
        }
        state.counters["parallel levels"] = static_cast<double>(parallel->getLevelButtons().size());
        scrollFrames(parallel, parallelRun);
    }
    if (mainRun.frames.empty() || parallelRun.frames.empty()) {
        state.SkipWithError("a map scrolled no frame");
        return;
    }
    report(state, "main", mainRun);
    report(state, "parallel", parallelRun);
    state.counters["median ratio"] = percentile(mainRun.frames, 0.5) / percentile(parallelRun.frames, 0.5);
}

/// The draw calls of the level batch alone, and of the whole map, at the bottom of the main map where the most
/// buttons are on screen.
void levelButtonBatch(benchmark::State& state)
{
    Scene_Map* map = launchGame() ? enterMap(World::eMap) : nullptr;
    if (!map || map->getLevelButtons().empty()) {
        state.SkipWithError("the main map did not come up with its level buttons");
        return;
    }
    map->getScrollLayer()->setVirtualPosition({0.0f, 0.0f}, /*animated=*/false);
    runFrame();

    SpriteBatchNode* batch = map->getLevelButtons().front()->getBatch();
    if (!batch) {
        state.SkipWithError("the first level button is not in a batch");
        return;
    }
    const auto outside =
        std::ranges::count_if(map->getLevelButtons(), [&](const auto& button) { return button->getBatch() != batch; });
    Renderer& renderer = *Renderer::getInstance();
    int batchCalls = 0;
    for (auto _ : state) {
        renderer.beginFrame();
        batch->visit(renderer, batch->getParent()->getNodeToWorldTransform(), /*parentMoved=*/false);
        renderer.endFrame();
        batchCalls = renderer.getDrawCallCount();
    }
    runFrame();
    state.counters["level batch draw calls"] = batchCalls;
    state.counters["level batch pictures"] = static_cast<double>(batch->getChildren().size());
    state.counters["buttons outside the batch"] = static_cast<double>(outside);
    state.counters["map draw calls"] = renderer.getDrawCallCount();
}

/// Makes the profile look as if the player had just won the level: the next one is open and the avatar must walk.
void prepareReturnFromLevel()
{
    Data_UserStateData& data = *Data_UserState::getInstance()->getUserData();
    Manager_MapMovements& movements = *CMain::getInstance()->managerMapMovements;
    data.levels[World::eMap].erase(kReturnLevel + 1);
    data.setStateForLevel(World::eMap, kReturnLevel, {E_MAP_ITEM_STATE::eOpen, 0});
    movements.init();
    movements.levelStarted(World::eMap, kReturnLevel);
    data.setStateForLevel(World::eMap, kReturnLevel, {E_MAP_ITEM_STATE::eThreeStars, 1});
    data.setStateForLevel(World::eMap, kReturnLevel + 1, {E_MAP_ITEM_STATE::eOpen, 0});
    movements.levelEnded(World::eMap, /*won=*/true);
}

void buildingTheMapOnAReturn(benchmark::State& state)
{
    if (!launchGame() || !enterMap(World::eMap)) {
        state.SkipWithError("the game did not come up on the map");
        return;
    }
    std::vector<double> builds;
    std::vector<double> firstFrames;
    for (auto _ : state) {
        state.PauseTiming();
        prepareReturnFromLevel();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        Scene* scene = Scene_Transition::getSceneWithtype(E_GAME_SCENE::eMap);
        builds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        Director::getInstance()->replaceScene(scene);
        firstFrames.push_back(runFrame());
        state.PauseTiming();
        if (!runningMap(World::eMap) || !CMain::getInstance()->managerMapMovements) {
            state.SkipWithError("the built map did not come on stage");
            return;
        }
        for (int frame = 0; frame < kSettleFrames; ++frame)
            runFrame();
        state.ResumeTiming();
    }
    state.counters["build median ms"] = percentile(builds, 0.5) * kMilliseconds;
    state.counters["build max ms"] = percentile(builds, 1.0) * kMilliseconds;
    state.counters["first frame median ms"] = percentile(firstFrames, 0.5) * kMilliseconds;
}

BENCHMARK(scrollingFrames)->Iterations(kScrollRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(levelButtonBatch)->Iterations(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(buildingTheMapOnAReturn)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
