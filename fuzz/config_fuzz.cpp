// The game's configuration, GameConfig.json, which a level pack may bring a newer copy of.

#include "data/assets/Manager_AssetHandler.h"
#include "data/config/Data_GameConfig.h"
#include "engine/io/FileUtils.h"
#include "support/FuzzSetup.h"

using namespace game;

namespace {

/// Group sizes and cascade steps beyond what any board gives.
constexpr unsigned kLargestAsked = 100;
constexpr int kFirstJewelIdAsked = -1;
// The end of the range and not a count: from -1 the loop asks for IDs up to 39, which makes 41
// lookups.
constexpr int kJewelIdsAsked = 40;

std::string configPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // setUp() has to come first, as it moves the asset root into the temporary folder; the file
    // that each run overwrites then lies there and not among real assets.
    configPath = files->getAssetRoot() + "Common/" + Manager_AssetHandler::kConfigFile;
    files->createDirectory(engine::FileUtils::getFolderOf(configPath));
    Manager_AssetHandler::getInstance()->initSearchPaths();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->writeFile(configPath, fuzz::bytesOf(data, size));

    Data_GameConfig* config = Data_GameConfig::getInstance();
    // The configuration is a singleton that outlives a run, so it is cleared before the new file
    // is read.
    config->clearConfig();
    config->deserializeFromFile();
    // Both ends count: 0 to 100 gives 101 calls of each getter, with 0 as the empty group.
    for (unsigned asked = 0; asked <= kLargestAsked; ++asked) {
        config->getGroupBonus(asked);
        config->getChainBonus(asked);
    }
    for (int id = kFirstJewelIdAsked; id < kJewelIdsAsked; ++id)
        config->getJewelCFGByID(id);
    fuzz::forgetProblems();
    return 0;
}
