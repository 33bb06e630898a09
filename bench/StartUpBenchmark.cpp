// Reading the sample content's eight maps with their 560 level files, as every start does. It should take no more
// than 100 ms.

#include "SampleContent.h"
#include "core/CMain.h"
#include "data/config/Data_GameConfig.h"
#include "data/worlds/Data_Worlds.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

using namespace engine;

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

BENCHMARK(loadingMapsAndLevels)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
