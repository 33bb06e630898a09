// The map definition, a property list that level packs bring, and the parallel worlds that are made from it.

#include "core/enums/WorldEnums.h"
#include "data/config/Data_GameConfig.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/io/Json.h"
#include "support/FuzzSetup.h"

using namespace game;

namespace {

/// A chapter for every parallel world, so that each is made from the main map.
constexpr std::string_view kChapterOfEachWorld = R"({"ParallelWorlds": [
    {"WorldName": "LevelsParallelForest", "LevelCount": 40}, {"WorldName": "LevelsParallelMountains", "LevelCount": 40},
    {"WorldName": "LevelsParallelDesert", "LevelCount": 40}, {"WorldName": "LevelsParallelSea", "LevelCount": 40},
    {"WorldName": "LevelsParallelCircus", "LevelCount": 40}, {"WorldName": "LevelsParallelClockwork", "LevelCount": 40},
    {"WorldName": "LevelsParallelScience", "LevelCount": 40}]})";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    Data_GameConfig::getInstance()->deserialize(engine::json::parse(kChapterOfEachWorld));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::writeInput(fuzz::bytesOf(data, size), "MapDefinition.plist");
    const engine::RefPtr<Data_Worlds> main = Data_Worlds::createWithFile(path, E_LEVEL_WORLD_TYPE::eMap);
    main->getLevelWithID(0);
    main->getWorldWithID(0);
    for (const E_LEVEL_WORLD_TYPE world : {E_LEVEL_WORLD_TYPE::eSea, E_LEVEL_WORLD_TYPE::eScience})
        engine::RefPtr<Data_Worlds>(Data_Worlds::createWithData(main, world));
    fuzz::forgetProblems();
    return 0;
}
