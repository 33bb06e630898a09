// Reading the sample content's eight maps with their 560 level files, as every start does. It should take no more
// than 100 ms.

#include "core/CMain.h"
#include "data/assets/Manager_AssetHandler.h"
#include "data/config/Data_GameConfig.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

using namespace engine;

/// Without the Java side nothing can list the assets, so the packs are installed as if from any other folder.
void installSampleContent()
{
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(WREN_CONTENT_DIR);
    files->setWritablePath(WREN_BENCH_SAVES);

    Manager_AssetHandler* handler = Manager_AssetHandler::getInstance();
    handler->initSearchPaths();
    const auto install = [&](E_LEVEL_WORLD_TYPE world) {
        const std::string folder = world == E_LEVEL_WORLD_TYPE::eClockwork
                                       ? "ParallelCLockworld"
                                       : Manager_AssetHandler::getLevelWorldFolder(world);
        handler->initLevelsInternal(WREN_CONTENT_DIR "/Common/LevelPacks/" + folder + "/",
                                    /*fromAssets=*/false, E_LEVEL_PACK_TYPE::eDat, world);
    };
    install(E_LEVEL_WORLD_TYPE::eMap);
    for (const E_LEVEL_WORLD_TYPE world : kParallelWorlds)
        install(world);
    Director::getInstance()->getScheduler()->update(0.0f);
    Data_GameConfig::getInstance()->deserializeFromFile();
}

void loadingMapsAndLevels(benchmark::State& state)
{
    installSampleContent();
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

BENCHMARK(loadingMapsAndLevels)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
