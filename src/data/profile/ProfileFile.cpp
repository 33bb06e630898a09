/*
 * Builds the paths and keys that the profile's parts share, and holds the table of worlds whose
 * progress is stored.
 */
#include "data/profile/ProfileFile.h"

#include "core/constants/ProfileKeys.h"
#include "core/device/PlatformUtils.h"
#include "engine/base/Numbers.h"
#include "engine/io/FileUtils.h"

namespace game::profile {

using namespace engine;

std::string getPathOf(const std::string& fileName)
{
    // Folder and name are joined as they are, with no separator added.
    return FileUtils::getInstance()->fullPathForFilename(PlatformUtils::getDocumnetFolder() + fileName);
}

void removeFile(const std::string& path)
{
    // Also when there is no file, so that a save of it that is still kept is forgotten.
    FileUtils::getInstance()->removeFile(path);
}

int getNumberOfKey(std::string_view key)
{
    return truncateTo<int>(static_cast<double>(parseInteger(key)));
}

std::string keyPath(std::string_view parent, std::string_view key)
{
    std::string path;
    // Room for both parts and the slash: "Bonuses" and "3" need 7 + 1 + 1 characters.
    path.reserve(parent.size() + 1 + key.size());
    return path.append(parent).append("/").append(key);
}

std::span<const WorldKeys> getKeptWorlds()
{
    using enum E_LEVEL_WORLD_TYPE;
    const std::string& friends = C_UD_KEY_FRIENDS_SERVER;
    // Built on the first call and kept for the whole run, so the returned spans stay valid. The
    // friends key of each parallel world is the main map's key with a suffix, so changing that key
    // changes all of them.
    static const WorldKeys worlds[] = {
        {eMap, C_UD_KEY_LEVELS, C_UD_KEY_OPENED_CRATES, friends},
        {eForest, C_UD_KEY_LEVELS_PARALLEL_FOREST, C_UD_KEY_CRATES_PARALLEL_FOREST, friends + "ParallelForest"},
        {eMountains, C_UD_KEY_LEVELS_PARALLEL_MOUNTAINS, C_UD_KEY_CRATES_PARALLEL_MOUNTAINS,
         friends + "ParallelMountains"},
        {eDesert, C_UD_KEY_LEVELS_PARALLEL_DESERT, C_UD_KEY_CRATES_PARALLEL_DESERT, friends + "ParallelDesert"},
        {eSea, C_UD_KEY_LEVELS_PARALLEL_SEA, C_UD_KEY_CRATES_PARALLEL_SEA, friends + "ParallelSea"},
        {eCircus, C_UD_KEY_LEVELS_PARALLEL_CIRCUS, C_UD_KEY_CRATES_PARALLEL_CIRCUS, friends + "ParallelCircus"},
        {eClockwork, C_UD_KEY_LEVELS_PARALLEL_CLOCKWORK, C_UD_KEY_CRATES_PARALLEL_CLOCKWORK,
         friends + "ParallelClockwork"},
        {eScience, C_UD_KEY_LEVELS_PARALLEL_SCIENCE, C_UD_KEY_CRATES_PARALLEL_SCIENCE, friends + "ParallelScience"},
    };
    return worlds;
}

std::span<const WorldKeys> getParallelWorlds()
{
    // Relies on the main map being the first row.
    return getKeptWorlds().subspan(1);
}

bool isKeptWorld(E_LEVEL_WORLD_TYPE world)
{
    // Does not search the table, so isParallelWorld() and the rows above have to agree when a
    // world is added.
    return world == E_LEVEL_WORLD_TYPE::eMap || isParallelWorld(world);
}

} // namespace game::profile
