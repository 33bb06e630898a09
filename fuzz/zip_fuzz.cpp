// Level packs, which arrive as zip files and are unpacked into the save folder.

#include "data/assets/ZipArchive.h"
#include "engine/io/FileUtils.h"
#include "support/FuzzSetup.h"

#include <cstdlib>
#include <filesystem>

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FileUtils* files = FileUtils::getInstance();
    const std::string fence = files->getWritablePath() + "fence/";
    const std::string root = fence + "pack/";
    files->removeDirectory(fence);
    files->createDirectory(root);

    // Small limits, so that an archive that unpacks to much cannot slow the fuzzing down.
    constexpr game::UnpackLimits kLimits{.entryBytes = 1 << 20, .archiveBytes = 4 << 20, .entries = 1000};
    game::ZipArchive("input.zip", std::string(fuzz::bytesOf(data, size))).unpack(root, kLimits);

    // No entry may have reached beside the folder that it was unpacked into.
    for (const auto& entry : std::filesystem::directory_iterator(fence)) {
        if (entry.path().filename() != "pack")
            std::abort();
    }
    files->removeDirectory(fence);
    return 0;
}
