/*
 * Prepares the engine to run on the sample content. The asset root and save folder are set first,
 * then the search paths, and then one shared step installs the main map's pack and each parallel
 * world's pack.
 */
#include "SampleContent.h"

#include "core/enums/WorldEnums.h"
#include "data/assets/Manager_AssetHandler.h"
#include "engine/base/Scheduler.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

#include <string>

namespace game {

using namespace engine;

void installSampleContent(const std::string& saves)
{
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(WREN_CONTENT_DIR);
    files->setWritablePath(saves);

    Manager_AssetHandler* handler = Manager_AssetHandler::getInstance();
    handler->initSearchPaths();
    const auto install = [&](E_LEVEL_WORLD_TYPE world) {
        // The clockwork world's folder is named here and not by getLevelWorldFolder, so its pack
        // is read from Common/LevelPacks/ParallelCLockworld/ below the content folder.
        const std::string folder = world == E_LEVEL_WORLD_TYPE::eClockwork
                                       ? "ParallelCLockworld"
                                       : Manager_AssetHandler::getLevelWorldFolder(world);
        handler->initLevelsInternal(WREN_CONTENT_DIR "/Common/LevelPacks/" + folder + "/",
                                    /*fromAssets=*/false, E_LEVEL_PACK_TYPE::eDat, world);
    };
    install(E_LEVEL_WORLD_TYPE::eMap);
    for (const E_LEVEL_WORLD_TYPE world : kParallelWorlds)
        install(world);
    // One scheduler tick after the last install, with no time passing.
    Director::getInstance()->getScheduler()->update(0.0f);
}

} // namespace game
