/*
 * Builds and reads the pieces of JSON that NetworkDiff exchanges with the backend. Single values
 * pass through a text that names their type, written by getValueToPlayFab and taken apart by
 * readTypedValue for getPlayFabToValue. The list writers turn records into an array and hang it on
 * a parent, which is the document's root for the main map and a world's own element for a parallel
 * world. All parts of a document come from that document's allocator, so they can be moved into
 * place but must not outlive it.
 */
#include "data/sync/NetworkHelpers_PlayFab.h"

#include "core/constants/ProfileKeys.h"
#include "data/ContentJson.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/ProfileFile.h"
#include "data/sync/NetworkDiff.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

#include <algorithm>
#include <type_traits>

namespace game {

using namespace engine;
using content::ObjectWriter;
using content::writeEach;

namespace {

constexpr const char* kInt32Type = "Int32";
constexpr const char* kFloatType = "Float";
constexpr const char* kBoolType = "Bool";

// The characters are copied into the allocator, so the value stays valid after `text` is gone.
JsonValue copyOf(const std::string& text, JsonAllocator& allocator)
{
    return {text.data(), static_cast<rapidjson::SizeType>(text.size()), allocator};
}

// The value is moved into the parent and must belong to the same allocator. Existing members are
// not looked up, so adding a key twice leaves two members of that name.
void addTo(JsonValue& parent, const std::string& key, JsonValue value, JsonAllocator& allocator)
{
    parent.AddMember(copyOf(key, allocator), std::move(value), allocator);
}

// A double holds every Int32 exactly, so one return type serves all three kinds. A text that does
// not parse is logged and leaves no object, which gives 0; so does valid JSON of another kind,
// such as a bare 5.
double readTypedValue(const std::string& text)
{
    const JsonDocument typed = json::parse(text);
    if (typed.HasParseError())
        log("Playfab value parsing failed with error: %u\n", static_cast<unsigned>(typed.GetParseError()));
    if (!typed.IsObject())
        return 0;
    // The first type found decides, in the order Int32, Float, Bool.
    if (typed.HasMember(kInt32Type))
        return content::getInt(typed, kInt32Type);
    if (typed.HasMember(kFloatType))
        return json::getDouble(typed, kFloatType);
    return content::getBool(typed, kBoolType) ? 1 : 0;
}

} // namespace

std::string NetworkHelpers_PlayFab::getJSONString(const JsonValue& value)
{
    return json::serialize(value);
}

void NetworkHelpers_PlayFab::addMember(JsonDocument& document, const std::string& key, const std::string& text)
{
    addTo(document, key, copyOf(text, document.GetAllocator()), document.GetAllocator());
}

template <class T>
std::string NetworkHelpers_PlayFab::getValueToPlayFab(T value)
{
    // The allocator lives only for this call. That is enough because the object is turned into
    // text before the return, and only the text leaves.
    JsonAllocator allocator;
    return getJSONString(ObjectWriter(allocator).add(std::is_same_v<T, bool> ? kBoolType : kInt32Type, value).finish());
}

template <class T>
T NetworkHelpers_PlayFab::getPlayFabToValue(const std::string& text)
{
    // Any number other than 0 is true, so {"Int32":5} and {"Float":0.5} both read as true. In the
    // other direction {"Bool":true} read as an int gives 1.
    if constexpr (std::is_same_v<T, bool>)
        return readTypedValue(text) != 0;
    else
        return truncateTo<T>(readTypedValue(text));
}

// The template bodies are in this source file, so other files can link only against the types
// instantiated here. A further type needs its own line, and getValueToPlayFab would label it
// Int32.
template std::string NetworkHelpers_PlayFab::getValueToPlayFab<int>(int);
template std::string NetworkHelpers_PlayFab::getValueToPlayFab<bool>(bool);
template int NetworkHelpers_PlayFab::getPlayFabToValue<int>(const std::string&);
template bool NetworkHelpers_PlayFab::getPlayFabToValue<bool>(const std::string&);

// Serves both uploads: `parent` is the document for the main map and one world's element for a
// parallel world. updateLevelsFromJSON reads the same three members back.
void NetworkHelpers_PlayFab::getPlayFabLevels(JsonAllocator& allocator, JsonValue& parent, const LevelStates& levels)
{
    const auto write = [&](const LevelStates::value_type& level) {
        return ObjectWriter(allocator)
            .add(C_UD_KEY_LEVELS_LEVEL.c_str(), level.first)
            .add(C_UD_KEY_LEVELS_SCORE.c_str(), level.second.score)
            .add(C_UD_KEY_LEVELS_STATE.c_str(), level.second.state)
            .finish();
    };
    addTo(parent, C_UD_KEY_LEVELS, writeEach(levels, allocator, write), allocator);
}

void NetworkHelpers_PlayFab::getPlayFabOpenedCrates(JsonAllocator& allocator, JsonValue& parent,
                                                    const std::set<int>& crates)
{
    const auto write = [&](int id) { return ObjectWriter(allocator).add(C_UD_KEY_CRATE_ID.c_str(), id).finish(); };
    addTo(parent, C_UD_KEY_OPENED_CRATES, writeEach(crates, allocator, write), allocator);
}

// Brings the values into range on the way out. With a maximum of 10, a level of 12 is written as
// 10, and a count of -4 as 0. Only the upper end of the level is limited.
void NetworkHelpers_PlayFab::getPlayFabJewels(JsonAllocator& allocator, JsonValue& parent,
                                              const std::map<int, S_JEWEL_SYSTEM_DIFF>& jewels)
{
    const int maxLevel = Data_GameConfig::getInstance()->getCFGJJewelSystem().maxLevel;
    JsonValue list(rapidjson::kArrayType);
    for (const auto& [id, jewel] : jewels) {
        if (id == profile::kUnsetJewelId)
            continue;
        // The times are written as doubles, which hold whole numbers exactly up to 2^53.
        list.PushBack(ObjectWriter(allocator)
                          .add(C_UD_KEY_JEWEL_SYSTEM_ID.c_str(), id)
                          .add(C_UD_KEY_JEWEL_SYSTEM_LEVEL.c_str(), std::min(jewel.level, maxLevel))
                          .add(C_UD_KEY_JEWEL_SYSTEM_COLLECTED.c_str(), std::max(0, jewel.collected))
                          .add(C_UD_KEY_JEWEL_SYSTEM_TIME_START.c_str(), static_cast<double>(jewel.timeStart))
                          .add(C_UD_KEY_JEWEL_SYSTEM_TIME_END.c_str(), static_cast<double>(jewel.timeEnd))
                          .finish(),
                      allocator);
    }
    // The list is added even if every jewel was skipped, so the key is present in each upload.
    addTo(parent, C_UD_KEY_JEWEL_SYSTEM, std::move(list), allocator);
}

void NetworkHelpers_PlayFab::getPlayFabRetentionOffers(JsonAllocator& allocator, JsonValue& parent,
                                                       const std::set<int>& offers)
{
    // The ids are bare numbers, the form that updateRetentionOffersFromJSON expects.
    const auto write = [](int id) { return JsonValue(id); };
    addTo(parent, C_UD_KEY_RETENTION_OFFERS, writeEach(offers, allocator, write), allocator);
}

void NetworkHelpers_PlayFab::getPlayFabMessagesToDelete(JsonAllocator& allocator, JsonValue& parent,
                                                        const std::vector<S_NETWORK_MESSAGE_DELETE>& messages)
{
    const auto writeId = [&](const std::string& id) { return copyOf(id, allocator); };
    const auto write = [&](const S_NETWORK_MESSAGE_DELETE& message) {
        ObjectWriter element(allocator);
        element.add(C_UD_KEY_INBOX_DELETE_MESSAGES_ID.c_str(), message.messageId);
        // The friend list is left out when it is empty. Reading the message back gives an empty
        // set all the same, since a missing list has no elements.
        if (!message.rewardedFriendIds.empty()) {
            element.add(C_UD_KEY_INBOX_DELETE_MESSAGES_FRIEND_IDS.c_str(),
                        writeEach(message.rewardedFriendIds, allocator, writeId));
        }
        return element.finish();
    };
    addTo(parent, C_UD_KEY_INBOX_DELETE_MESSAGES, writeEach(messages, allocator, write), allocator);
}

// The loop follows the list of parallel worlds and not `levels`, so that list sets the order of
// the elements, and an entry for a world outside it is not written.
void NetworkHelpers_PlayFab::getPlayFabParallelLevels(JsonDocument& document, const LevelsByWorld& levels)
{
    JsonValue list(rapidjson::kArrayType);
    for (const profile::WorldKeys& keys : profile::getParallelWorlds())
        addParallelWorld(document.GetAllocator(), list, keys.world, keys.levels, levels);
    addTo(document, C_UD_KEY_LEVELS_PARALLEL, std::move(list), document.GetAllocator());
}

void NetworkHelpers_PlayFab::getPlayFabOpenedParallelCrates(JsonDocument& document, const CratesByWorld& crates)
{
    JsonValue list(rapidjson::kArrayType);
    for (const profile::WorldKeys& keys : profile::getParallelWorlds())
        addParallelCrates(document.GetAllocator(), list, keys.world, keys.crates, crates);
    addTo(document, C_UD_KEY_CRATES_PARALLEL, std::move(list), document.GetAllocator());
}

// A world without an entry adds nothing, which also keeps `at` below from throwing.
void NetworkHelpers_PlayFab::addParallelWorld(JsonAllocator& allocator, JsonValue& list, E_LEVEL_WORLD_TYPE world,
                                              const std::string& key, const LevelsByWorld& levels)
{
    if (!levels.contains(world))
        return;
    JsonValue element = ObjectWriter(allocator).add(C_UD_KEY_LEVELS_PARALLEL_ID.c_str(), key).finish();
    getPlayFabLevels(allocator, element, levels.at(world));
    // PushBack moves the element into the list and leaves it null, so its levels have to be added
    // before.
    list.PushBack(element, allocator);
}

// The world's key is stored under the crate id key, where updateParallelCratesFromJSON looks for
// it. The nested crates use that same key for their numbers.
void NetworkHelpers_PlayFab::addParallelCrates(JsonAllocator& allocator, JsonValue& list, E_LEVEL_WORLD_TYPE world,
                                               const std::string& key, const CratesByWorld& crates)
{
    if (!crates.contains(world))
        return;
    JsonValue element = ObjectWriter(allocator).add(C_UD_KEY_CRATE_ID.c_str(), key).finish();
    getPlayFabOpenedCrates(allocator, element, crates.at(world));
    list.PushBack(element, allocator);
}

} // namespace game
