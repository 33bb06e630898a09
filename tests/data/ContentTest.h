#pragma once

#include "data/assets/Manager_AssetHandler.h"
#include "engine/io/FileUtils.h"
#include "support/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace support {

/// Empty asset and save folders, for a test to fill with content of its own.
class ContentTest : public EngineTest {
protected:
    ContentTest() { files.setAssetRoot(assets); }

    /// Creates the file with its folders, and returns its path.
    std::string put(const std::string& path, const std::string& content)
    {
        std::filesystem::create_directories(engine::FileUtils::getFolderOf(path));
        std::ofstream(path, std::ios::binary) << content;
        files.purgeCachedEntries();
        return path;
    }

    engine::FileUtils& files = *engine::FileUtils::getInstance();
    game::Manager_AssetHandler* const handler = game::Manager_AssetHandler::getInstance();
    const std::string saves = saveFolder();
    const std::string assets = scratchFolder();
};

} // namespace support
