/*
 * Tracks a shown flag for each parallel world and writes all flags to one file. init() starts from
 * the configured worlds, lets the file overrule the flags, and then marks worlds that have been
 * played already; this order keeps worlds missing from the file at false. shouldShow() tells
 * whether an announcement is due, getWorldToShow() picks the world, and setWorldShown() records
 * it.
 */
#include "rules/prompts/Logic_NewWorldInfo.h"

#include "core/translators/EnumTranslators.h"
#include "engine/io/Json.h"
#include "rules/RuleAccess.h"
#include "rules/prompts/PromptFile.h"

#include <utility>

namespace game {
namespace {

constexpr const char* kFileName = "NewWorldShownMap.plist";

int getLastRecordIndex(E_LEVEL_WORLD_TYPE world)
{
    int index = 0;
    userData().getLastLevelStateAndIndex(world, index);
    return index;
}

// A world's first level is open from the start.
bool wasPlayed(E_LEVEL_WORLD_TYPE world)
{
    return getLastRecordIndex(world) > 0;
}

} // namespace

void Logic_NewWorldInfo::init()
{
    _shown.clear();
    for (const S_CFG_PARALLEL_WORLDS& world : gameConfig().getParallelWorlds()) {
        // A world without levels gets no entry, so the loops below never consider it.
        if (world.levelCount > 0)
            _shown[world.worldType] = false;
    }
    load();
    for (const auto& [world, shown] : _shown) {
        if (wasPlayed(world))
            setWorldShown(world);
    }
}

void Logic_NewWorldInfo::reset()
{
    for (auto& [world, shown] : _shown)
        shown = false;
    save();
}

bool Logic_NewWorldInfo::shouldShow()
{
    const int reached = getLastRecordIndex(E_LEVEL_WORLD_TYPE::eMap);
    for (const auto& [world, shown] : _shown) {
        // The world already has its entry, so this changes a flag and adds nothing to the map
        // during the loop.
        if (wasPlayed(world))
            setWorldShown(world);
        else if (!shown && reached >= EnumTranslators::E_PARALLEL_WORLD_TO_MAP_LEVEL_START(world))
            return true;
    }
    return false;
}

E_LEVEL_WORLD_TYPE Logic_NewWorldInfo::getWorldToShow() const
{
    for (const auto& [world, shown] : _shown) {
        if (!shown)
            return world;
    }
    return E_LEVEL_WORLD_TYPE::eForest;
}

void Logic_NewWorldInfo::setWorldShown(E_LEVEL_WORLD_TYPE world)
{
    // exchange() returns the old flag, so the file is written only when the flag really changes.
    if (!std::exchange(_shown[world], true))
        save();
}

void Logic_NewWorldInfo::load()
{
    PromptRecord file(kFileName);
    for (auto& [world, shown] : _shown)
        shown = file.truthAt(EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_NAME(world), shown);
    if (file.hasRepairs())
        save();
}

void Logic_NewWorldInfo::save() const
{
    JsonDocument file(rapidjson::kObjectType);
    for (const auto& [world, shown] : _shown) {
        const std::string& name = EnumTranslators::E_PARALLEL_WORLDS_TYPE_TO_NAME(world);
        // StringRef copies nothing, so the name must stay alive until the file has been written.
        file.AddMember(rapidjson::StringRef(name.c_str()), shown, file.GetAllocator());
    }
    writePromptFile(kFileName, file);
}

} // namespace game
