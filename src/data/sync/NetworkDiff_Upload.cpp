// The JSON in which a difference is uploaded.

#include "core/constants/ProfileKeys.h"
#include "data/sync/NetworkDiff.h"
#include "data/sync/NetworkHelpers_PlayFab.h"
#include "engine/io/Json.h"

namespace game {

using Helpers = NetworkHelpers_PlayFab;

// The member's value is a JSON string and not a number: 5 is added as the text {"Int32":5}, whose
// quotes are escaped when the document is written out.
void NetworkDiff::addMemberInt32(JsonDocument& document, const std::string& key, int value)
{
    Helpers::addMember(document, key, Helpers::getValueToPlayFab(value));
}

void NetworkDiff::addMemberBool(JsonDocument& document, const std::string& key, bool value)
{
    Helpers::addMember(document, key, Helpers::getValueToPlayFab(value));
}

// Holds the main map only; the other worlds go through getJSONParallelWorlds, and both documents
// carry the revision. Single values are added as typed texts, the lists as real JSON arrays.
void NetworkDiff::getJSONGeneral(JsonDocument& document) const
{
    constexpr auto kMainMap = E_LEVEL_WORLD_TYPE::eMap;
    JsonAllocator& allocator = document.GetAllocator();
    // A new document is null, and members can be added only to an object. This also discards
    // whatever the document held before.
    document.SetObject();

    addMemberInt32(document, C_UD_KEY_JEWEL_ACTIVE_STATE_HAMMER, toInt(_hammerState));
    addMemberInt32(document, C_UD_KEY_JEWEL_ACTIVE_STATE_SPAWN_POWER, toInt(_spawnPowerState));
    addMemberInt32(document, C_UD_KEY_JEWEL_PASSIVE_STATE, toInt(_passiveState));
    addMemberInt32(document, C_UD_KEY_MAGIC_BOX_STATE, toInt(_magicBoxState));
    addMemberInt32(document, C_UD_KEY_PLAYER_SINCE, _playerSince);
    addMemberInt32(document, C_UD_KEY_SESSIONS_PLAYED, _sessionsPlayed);
    addMemberInt32(document, C_UD_KEY_TIME_INITIAL_RUN, _timeInitialRun);
    addMemberBool(document, C_UD_KEY_TOKEN_CLAIMED, _tokenClaimed);
    writeFlags([&](const std::string& key, bool value) { addMemberBool(document, key, value); });

    Helpers::getPlayFabJewels(allocator, document, jewels);
    // `at` throws for a missing world, hence the check. Without an entry the key is left out
    // entirely, whereas jewels, offers and messages are written even when empty.
    if (openedCrates.contains(kMainMap))
        Helpers::getPlayFabOpenedCrates(allocator, document, openedCrates.at(kMainMap));
    if (levels.contains(kMainMap))
        Helpers::getPlayFabLevels(allocator, document, levels.at(kMainMap));
    Helpers::getPlayFabRetentionOffers(allocator, document, retentionOffers);
    Helpers::getPlayFabMessagesToDelete(allocator, document, messagesToDelete);
    // StringRef keeps a pointer to the key without copying it, so the constant must outlive the
    // document. The revision is a plain number, which is how initWithJSON reads it.
    document.AddMember(rapidjson::StringRef(C_UD_KEY_REVISION.c_str()), _revision, allocator);
}

std::string NetworkDiff::getJSONGeneral() const
{
    JsonDocument document;
    getJSONGeneral(document);
    return Helpers::getJSONString(document);
}

// Both lists are added even if no parallel world has an entry, and then they are empty arrays.
void NetworkDiff::getJSONParallelWorlds(JsonDocument& document) const
{
    document.SetObject();
    Helpers::getPlayFabOpenedParallelCrates(document, openedCrates);
    Helpers::getPlayFabParallelLevels(document, levels);
    document.AddMember(rapidjson::StringRef(C_UD_KEY_REVISION.c_str()), _revision, document.GetAllocator());
}

std::string NetworkDiff::getJSONParallelWorlds() const
{
    JsonDocument document;
    getJSONParallelWorlds(document);
    return Helpers::getJSONString(document);
}

} // namespace game
