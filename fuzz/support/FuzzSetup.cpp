/*
 * Gives each fuzzing process a temporary folder of its own, with the asset root and save folder
 * inside it. writeInput relies on the save folder that setUp chose.
 */
#include "support/FuzzSetup.h"

#include "app/UpperFloors.h"
#include "engine/base/Log.h"
#include "engine/io/AssetProblems.h"
#include "engine/io/FileUtils.h"

#include <cstdlib>
#include <filesystem>

namespace fuzz {

using namespace engine;

namespace {

std::string folder;

void removeFolder()
{
    // With an error code, a failed deletion does not throw out of the exit handler.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace

void setUp()
{
    setLogSink([](const std::string&) {});
    game::installUpperFloors();

    // mkdtemp replaces the six X's in place, so the string must be writable and afterwards holds
    // the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "wren-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        std::abort();
    folder = pattern;
    std::atexit(removeFolder);

    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(folder + "/assets");
    files->createDirectory(folder + "/assets");
    files->setWritablePath(folder + "/saves");
}

std::string writeInput(std::string_view bytes, const std::string& name)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->getWritablePath() + name;
    // Going on after a failed write could have the reader parse the previous input's file.
    if (!files->writeFile(path, bytes))
        std::abort();
    return path;
}

void forgetProblems()
{
    AssetProblems::clear();
}

} // namespace fuzz
