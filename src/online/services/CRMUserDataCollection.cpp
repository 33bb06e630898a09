/*
 * Gathers the facts about the player that support sees, and gives them out as text or as a map.
 * Both forms come from describePlayer(), so an entry added there appears in both.
 */
#include "online/services/CRMUserDataCollection.h"

#include "core/device/PlatformUtils.h"
#include "data/assets/Manager_AssetHandler.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateData.h"
#include "data/profile/Data_UserStateFriends.h"
#include "online/NetworkHandler.h"

namespace game {

using namespace engine;

namespace {

// Reads the live profile on each call, so the profile must be loaded. A vector of pairs keeps the
// entries in the order written here, which is the order of the text's lines.
std::vector<std::pair<std::string, Value>> describePlayer()
{
    constexpr auto kMainMap = E_LEVEL_WORLD_TYPE::eMap;
    const Data_UserState* profile = Data_UserState::getInstance();
    Data_UserStateData* data = profile->getUserData();
    // Levels are counted from 0 in the profile and told from 1: a stored level 11 is reported as
    // 12.
    return {
        {"PlayfabID", NetworkHandler::getInstance()->getPlayFabID()},
        {"SoftCurrency", data->getSoftCurrency()},
        {"HardCurrency", data->getHardCurrency()},
        {"RareCurrency", data->getRareCurrency()},
        {"LastLevelOpened", data->getLastLevelOpened(kMainMap).level + 1},
        {"LastLevelPlayed", data->highestLoadedLevel[kMainMap] + 1},
        {"SessionCount", static_cast<int>(data->getSessionCount())},
        {"FriendCount", static_cast<int>(profile->getUserFriends()->getFriends().size())},
        {"Version", PlatformUtils::getAppVersion(E_GAME_VERSION::eCodeAndName)},
        {"LevelPack", Manager_AssetHandler::getInstance()->levelPacks[kMainMap].version},
    };
}

} // namespace

std::string CRMUserDataCollection::getStringListOfParams()
{
    std::string text;
    // Every entry ends with a line break, the last one too.
    for (const auto& [key, value] : describePlayer())
        text += key + ": " + value.asString() + "\n";
    return text;
}

ValueMap CRMUserDataCollection::getListOfParams()
{
    const auto entries = describePlayer();
    return {entries.begin(), entries.end()};
}

} // namespace game
