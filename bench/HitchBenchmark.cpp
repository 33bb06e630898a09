// The longest frames that a player sees: in the first ten seconds on the map after a start, its entry included, and on
// trips from the map into a level and back. The frame that puts the map on stage is the start's last: the loading
// screen shows while it runs the whole preloading, builds the map and decodes, uploads and draws what the map first
// shows, and only the start-up's totals time it. Any other whole frame on the software renderer, the pictures decoded
// and uploaded on their first showing included, should take less than 33 ms (two frames at the game's pace), a trip's
// at the 99th percentile of 20 trips.
//
// The start is that of a player who has played before, from the start-up benchmark's save folder, which ./measure
// prepares with a first start through the host.

#include "GameFrames.h"
#include "SampleContent.h"
#include "app/AppDelegate.h"
#include "core/CMain.h"
#include "data/worlds/Data_World.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "gui/scenes/Scene_Basic.h"
#include "level/Manager_Level.h"
#include "level/Scene_Game.h"
#include "map/Scene_Map.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace game {
namespace {

using namespace engine;

constexpr const char* kStartUpSaves = WREN_BENCH_SAVES "startup/";
constexpr int kMostStartFrames = 60 * 20;
constexpr int kFramesOnTheMap = 60 * 10;
constexpr int kTrips = 20;
constexpr int kMostSwitchFrames = 60 * 10;
/// The level's opening: the goals recap comes, and the monster with it.
constexpr int kFramesInTheLevel = 60;
/// The map's entry after a level.
constexpr int kFramesBackOnTheMap = 30;
/// A level of the first chapter past its lessons.
constexpr int kTripLevel = 12;
constexpr double kMilliseconds = 1000.0;

Scene_Basic* runningScreen()
{
    const Scene* scene = Director::getInstance()->getRunningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<Scene_Basic*>(scene->getChildren().front().get())
                                                  : nullptr;
}

bool mapShows()
{
    return dynamic_cast<const Scene_Map*>(runningScreen()) != nullptr;
}

bool mapTakesTouches()
{
    const auto* map = dynamic_cast<const Scene_Map*>(runningScreen());
    return map && map->isMapInteractive();
}

/// The whole frames until `arrived` holds, at most `most` of them; false when it never held.
template <class Arrived>
bool framesUntil(Arrived arrived, int most, std::vector<double>& frames)
{
    for (int frame = 0; frame < most && !arrived(); ++frame)
        frames.push_back(runGameFrame().whole);
    return arrived();
}

void framesFor(int count, std::vector<double>& frames)
{
    for (int frame = 0; frame < count; ++frame)
        frames.push_back(runGameFrame().whole);
}

Data_Level* tripLevel()
{
    const Data_Worlds* map = CMain::getInstance()->getWorldDefinition(E_LEVEL_WORLD_TYPE::eMap);
    return map ? map->getLevelWithID(kTripLevel) : nullptr;
}

/// From the map into the level as its Play button goes, a few seconds there, and back to the map as the pause
/// dialog's exit goes; every whole frame of it.
bool tripIntoALevel(Data_Level* level, std::vector<double>& frames)
{
    CMain::getInstance()->managerLevel->loadDataForLevel(level);
    runningScreen()->showScene(E_GAME_SCENE::eGame, /*fast=*/false);
    if (!framesUntil([] { return dynamic_cast<Scene_Game*>(runningScreen()) != nullptr; }, kMostSwitchFrames, frames))
        return false;
    framesFor(kFramesInTheLevel, frames);
    runningScreen()->showScene(E_GAME_SCENE::eMap, /*fast=*/false);
    if (!framesUntil(mapTakesTouches, kMostSwitchFrames, frames))
        return false;
    framesFor(kFramesBackOnTheMap, frames);
    return true;
}

void framesOnTheMapAndTrips(benchmark::State& state)
{
    static AppDelegate app{/*headless=*/true};
    for (auto _ : state) {
        View::getInstance()->setFrameSize(desktopFrameSize());
        installSampleContent(kStartUpSaves);
        std::vector<double> beforeTheMap;
        if (!app.launch() || !framesUntil(mapShows, kMostStartFrames, beforeTheMap)) {
            state.SkipWithError("no map came");
            return;
        }
        // The map's entry follows the frame that brought it on stage.
        std::vector<double> onTheMap;
        framesFor(kFramesOnTheMap, onTheMap);
        if (!mapTakesTouches()) {
            state.SkipWithError("the map took no touches after its first ten seconds");
            return;
        }

        Data_Level* level = tripLevel();
        std::vector<double> tripLongest;
        for (int trip = 0; trip < kTrips; ++trip) {
            std::vector<double> frames;
            if (!level || !tripIntoALevel(level, frames)) {
                state.SkipWithError("a trip into a level did not come back to the map");
                return;
            }
            tripLongest.push_back(std::ranges::max(frames));
        }
        state.counters["on the map longest ms"] = percentile(onTheMap, 1.0) * kMilliseconds;
        state.counters["start's last frame ms"] = beforeTheMap.empty() ? 0.0 : beforeTheMap.back() * kMilliseconds;
        state.counters["trip longest p99 ms"] = percentile(tripLongest, 0.99) * kMilliseconds;
        state.counters["trip longest median ms"] = percentile(tripLongest, 0.5) * kMilliseconds;
        state.counters["first trip longest ms"] = tripLongest.front() * kMilliseconds;
    }
}

BENCHMARK(framesOnTheMapAndTrips)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
