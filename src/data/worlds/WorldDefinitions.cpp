#include "data/worlds/WorldDefinitions.h"

#include "data/assets/Manager_AssetHandler.h"
#include "data/worlds/Data_Worlds.h"
#include "engine/base/Ref.h"

#include <map>

namespace game {

namespace {

using Definitions = std::map<E_LEVEL_WORLD_TYPE, engine::RefPtr<Data_Worlds>>;

// Never destroyed, as the singletons are not, so that they may ask for a world up to the end of the process.
Definitions& definitions()
{
    static Definitions* const loaded = new Definitions();
    return *loaded;
}

} // namespace

void WorldDefinitions::load()
{
    constexpr auto kMain = E_LEVEL_WORLD_TYPE::eMap;
    auto& loaded = definitions();
    loaded.clear();
    Data_Worlds* mainMap = Data_Worlds::createWithFile(Manager_AssetHandler::getMapDefinition(kMain), kMain);
    loaded[kMain] = mainMap;
    for (const E_LEVEL_WORLD_TYPE world : kParallelWorlds)
        loaded[world] = Data_Worlds::createWithData(mainMap, world);
}

Data_Worlds* WorldDefinitions::get(E_LEVEL_WORLD_TYPE kind)
{
    using enum E_LEVEL_WORLD_TYPE;
    const auto& loaded = definitions();
    const auto found = loaded.find(kind == eGoldMine || kind == eNightlyChallenge ? eMap : kind);
    return found != loaded.end() ? found->second.get() : nullptr;
}

} // namespace game
