#pragma once

#include "data/JsonFwd.h"
#include "data/profile/ProfileRecords.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace game {

struct S_NETWORK_MESSAGE_DELETE;

/// Helpers for the JSON that the game exchanges with the backend and keeps in its files.
class NetworkHelpers_PlayFab {
public:
    /// Compact text, with the keys in the order in which they were added.
    static std::string getJSONString(const JsonValue& value);
    /// Adds copies of the key and the text to the document's root object.
    static void addMember(JsonDocument& document, const std::string& key, const std::string& text);

    // A single profile value, an int or a bool, travels as a text that names its type: {"Int32":5}.
    template <class T>
    static std::string getValueToPlayFab(T value);
    /// Converts from any of the types; an unusable text gives 0 or false.
    template <class T>
    static T getPlayFabToValue(const std::string& text);

    // Each adds one list to `parent`, under that list's key.
    static void getPlayFabLevels(JsonAllocator& allocator, JsonValue& parent, const LevelStates& levels);
    static void getPlayFabOpenedCrates(JsonAllocator& allocator, JsonValue& parent, const std::set<int>& crates);
    static void getPlayFabJewels(JsonAllocator& allocator, JsonValue& parent,
                                 const std::map<int, S_JEWEL_SYSTEM_DIFF>& jewels);
    static void getPlayFabRetentionOffers(JsonAllocator& allocator, JsonValue& parent, const std::set<int>& offers);
    static void getPlayFabMessagesToDelete(JsonAllocator& allocator, JsonValue& parent,
                                           const std::vector<S_NETWORK_MESSAGE_DELETE>& messages);

    // Each adds one list with an element for every parallel world that has an entry.
    static void getPlayFabParallelLevels(JsonDocument& document, const LevelsByWorld& levels);
    static void getPlayFabOpenedParallelCrates(JsonDocument& document, const CratesByWorld& crates);

private:
    static void addParallelWorld(JsonAllocator& allocator, JsonValue& list, E_LEVEL_WORLD_TYPE world,
                                 const std::string& key, const LevelsByWorld& levels);
    static void addParallelCrates(JsonAllocator& allocator, JsonValue& list, E_LEVEL_WORLD_TYPE world,
                                  const std::string& key, const CratesByWorld& crates);
};

} // namespace game
