#include "core/device/GlobalSettings.h"

#include "core/constants/ProfileKeys.h"
#include "core/device/PlatformUtils.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaveReader.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kFileName = "OptInServices.plist";

struct StoredSwitch {
    const std::string& key;
    bool GlobalSettings::*field;
};

const StoredSwitch kStoredSwitches[] = {
    {C_UD_KEY_OPTIN_ADS, &GlobalSettings::adsOptIn},
    {C_UD_KEY_OPTIN_SERVER, &GlobalSettings::serverOptIn},
    {C_UD_KEY_OPTIN_PUSH, &GlobalSettings::pushOptIn},
    {C_UD_KEY_OPTIN_PUSH_USER, &GlobalSettings::pushAskedByUser},
    {C_UD_KEY_SETTING_STONE_TILES, &GlobalSettings::stoneTiles},
};

} // namespace

GlobalSettings::GlobalSettings()
{
    deserialize();
}

void GlobalSettings::deserialize()
{
    SaveReader file(getPath());
    for (const auto& [key, field] : kStoredSwitches)
        this->*field = file.truthAt(key, this->*field);
    // What was read is saved at once, so that the damage is told once.
    if (file.hasRepairs())
        serialize();
}

void GlobalSettings::serialize() const
{
    ValueMap stored;
    for (const auto& [key, field] : kStoredSwitches)
        stored[key] = this->*field;
    PropertyList::save(getPath(), stored);
}

std::string GlobalSettings::getPath() const
{
    return FileUtils::getInstance()->fullPathForFilename(PlatformUtils::getDocumnetFolder() + kFileName);
}

} // namespace game
