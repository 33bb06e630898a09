// Reading the backend's answers. Any member may be missing or of the wrong type, and then reads as 0 or empty.

#include "core/constants/ProfileKeys.h"
#include "data/ContentJson.h"
#include "data/config/Data_GameConfig.h"
#include "data/profile/ProfileFile.h"
#include "data/sync/NetworkDiff.h"
#include "data/sync/NetworkHelpers_PlayFab.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <optional>

namespace game {

using namespace engine;

namespace {

constexpr const char* kDataKey = "Data";

/// The world and the level that a member of a leaderboard answer is named after.
struct Leaderboard {
    E_LEVEL_WORLD_TYPE world{};
    int level = 0;
};

// A parallel world's prefix is tried before the plain "L", so a prefix that itself begins with L
// is not taken for the main map. "L12" without such a match gives eMap and the number of "12". A
// name that fits neither form gives nullopt, and initWithJSON_LeaderBoards skips that member.
std::optional<Leaderboard> parseLeaderboardName(std::string_view name)
{
    // The length counts the L, so at most 12 characters can follow it. This limit holds for main
    // map names only.
    constexpr std::size_t kLongestMainMapName = 13;
    for (const profile::WorldKeys& keys : profile::getParallelWorlds()) {
        if (name.starts_with(keys.levels))
            return Leaderboard{keys.world, profile::getNumberOfKey(name.substr(keys.levels.size()))};
    }
    if (name.starts_with('L') && name.size() > 1 && name.size() <= kLongestMainMapName)
        return Leaderboard{E_LEVEL_WORLD_TYPE::eMap, profile::getNumberOfKey(name.substr(1))};
    return std::nullopt;
}

// Both ends belong to the range.
bool isInside(int number, profile::Range range)
{
    return number >= range.low && number <= range.high;
}

/// The elements of a list that are objects.
std::vector<const JsonValue*> objectsOf(const JsonValue& list)
{
    // The pointers lead into `list` and nothing is copied, so the result must not outlive the
    // list. Elements of other types are dropped without a log entry.
    std::vector<const JsonValue*> objects;
    for (const JsonValue& element : json::asArray(list)) {
        if (element.IsObject())
            objects.push_back(&element);
    }
    return objects;
}

/// The parallel world that has `id` as its key of this kind.
std::optional<E_LEVEL_WORLD_TYPE> findParallelWorld(const std::string& id, std::string profile::WorldKeys::*kind)
{
    // The worlds stay in a local because `keys` points into them until the return. `kind` selects
    // the member to compare, so one search serves both the level keys and the crate keys.
    const auto worlds = profile::getParallelWorlds();
    const auto keys = std::ranges::find(worlds, id, kind);
    return keys != worlds.end() ? std::optional(keys->world) : std::nullopt;
}

} // namespace

NetworkDiff* NetworkDiff::createWithJSON(const JsonValue& answer, bool& noData)
{
    return makeWith<NetworkDiff>(&NetworkDiff::initWithJSON, answer, noData);
}

// An answer without a revision fails before `noData` is written, so the caller can rely on that
// flag only after success. An answer with a revision but no data still succeeds: `noData` becomes
// true, the values take their defaults and the lists stay empty.
bool NetworkDiff::initWithJSON(const JsonValue& answer, bool& noData)
{
    if (!answer.IsObject() || !answer.HasMember(C_UD_KEY_REVISION.c_str()))
        return false;
    _revision = content::getInt(answer, C_UD_KEY_REVISION);
    noData = !answer.HasMember(kDataKey);

    const JsonValue& data = json::getMember(answer, kDataKey);
    updateValuesFromJSON(data);
    updateListsFromJSON(data);
    return true;
}

// A property comes either as an object that holds its text under "Value" or as the text itself.
// Both {"Value":"abc"} and "abc" give abc, and `fallback` stands in for a missing or unusable text
// in either form.
std::string NetworkDiff::getPropertyValue(const JsonValue& data, const std::string& key, const std::string& fallback)
{
    const JsonValue& property = json::getMember(data, key);
    return property.IsObject() ? json::getString(property, "Value", fallback) : json::asString(property, fallback);
}

void NetworkDiff::updateValuesFromJSON(const JsonValue& data)
{
    // The default is itself a text in the backend's form, so a missing property takes the same
    // path through getPlayFabToValue as a present one.
    const auto number = [&](const std::string& key) {
        return NetworkHelpers_PlayFab::getPlayFabToValue<int>(getPropertyValue(data, key, C_DEFAULT_INT32));
    };
    const auto flag = [&](const std::string& key) {
        return NetworkHelpers_PlayFab::getPlayFabToValue<bool>(getPropertyValue(data, key, C_DEFAULT_BOOL));
    };
    // The casts check no range. A number outside the enum is kept as it came, and
    // findImplausibleValue reports it afterwards.
    _hammerState = static_cast<E_TUTORIAL_JEWEL_ACTIVE_STATE>(number(C_UD_KEY_JEWEL_ACTIVE_STATE_HAMMER));
    _spawnPowerState = static_cast<E_TUTORIAL_JEWEL_ACTIVE_STATE>(number(C_UD_KEY_JEWEL_ACTIVE_STATE_SPAWN_POWER));
    _passiveState = static_cast<E_TUTORIAL_JEWEL_PASSIVE_STATE>(number(C_UD_KEY_JEWEL_PASSIVE_STATE));
    _magicBoxState = static_cast<E_TUTORIAL_MAGICBOX_STATE>(number(C_UD_KEY_MAGIC_BOX_STATE));
    _playerSince = number(C_UD_KEY_PLAYER_SINCE);
    _sessionsPlayed = number(C_UD_KEY_SESSIONS_PLAYED);
    _timeInitialRun = number(C_UD_KEY_TIME_INITIAL_RUN);
    _tokenClaimed = flag(C_UD_KEY_TOKEN_CLAIMED);
    // The same reader is handed on for further flags, just as getJSONGeneral hands its writer to
    // writeFlags.
    readFlags(flag);
}

// In an answer every list travels as a text that holds its JSON.
void NetworkDiff::updateListsFromJSON(const JsonValue& data)
{
    // Each parsed document is a temporary that lives only until the call it is passed to returns.
    // The update methods therefore copy what they keep and must not store pointers into it.
    const auto list = [&](const std::string& key) { return json::parse(getPropertyValue(data, key, C_DEFAULT_ARRAY)); };
    updateLevelsFromJSON(list(C_UD_KEY_LEVELS), E_LEVEL_WORLD_TYPE::eMap);
    updateParallelLevelsFromJSON(list(C_UD_KEY_LEVELS_PARALLEL));
    updateJewelsFromJSON(list(C_UD_KEY_JEWEL_SYSTEM));
    updateCratesFromJSON(list(C_UD_KEY_OPENED_CRATES), E_LEVEL_WORLD_TYPE::eMap);
    updateParallelCratesFromJSON(list(C_UD_KEY_CRATES_PARALLEL));
    updateRetentionOffersFromJSON(list(C_UD_KEY_RETENTION_OFFERS));
    updateMessagesToDeleteFromJSON(list(C_UD_KEY_INBOX_DELETE_MESSAGES));
}

// A level that occurs twice keeps its last element: scores 100 and then 200 for level 3 leave 200.
// The world gets its entry in `levels` with the first element, so an empty list leaves no entry,
// and getJSONGeneral then omits the main map's list. Values are stored unchecked for
// findImplausibleValue to judge.
void NetworkDiff::updateLevelsFromJSON(const JsonValue& list, E_LEVEL_WORLD_TYPE world)
{
    for (const JsonValue* element : objectsOf(list)) {
        levels[world][content::getInt(*element, C_UD_KEY_LEVELS_LEVEL)] = {
            content::getEnum<E_MAP_ITEM_STATE>(*element, C_UD_KEY_LEVELS_STATE),
            content::getInt(*element, C_UD_KEY_LEVELS_SCORE)};
    }
}

// Each element names its world by that world's level key and nests a list of the same shape as the
// main map's, as addParallelWorld writes it. Only the outer list was a text, so the nested one
// needs no further parsing. An element with an unknown key is skipped.
void NetworkDiff::updateParallelLevelsFromJSON(const JsonValue& list)
{
    for (const JsonValue* element : objectsOf(list)) {
        const std::string id = json::getString(*element, C_UD_KEY_LEVELS_PARALLEL_ID);
        if (const auto world = findParallelWorld(id, &profile::WorldKeys::levels))
            updateLevelsFromJSON(json::getMember(*element, C_UD_KEY_LEVELS), *world);
    }
}

// Ids are collected in a set, so a crate that is listed twice counts once.
void NetworkDiff::updateCratesFromJSON(const JsonValue& list, E_LEVEL_WORLD_TYPE world)
{
    for (const JsonValue* element : objectsOf(list))
        openedCrates[world].insert(content::getInt(*element, C_UD_KEY_CRATE_ID));
}

// The crate id key has two meanings here: in the outer element it holds the text key of a world,
// and in the nested elements the number of a crate.
void NetworkDiff::updateParallelCratesFromJSON(const JsonValue& list)
{
    for (const JsonValue* element : objectsOf(list)) {
        const std::string id = json::getString(*element, C_UD_KEY_CRATE_ID);
        if (const auto world = findParallelWorld(id, &profile::WorldKeys::crates))
            updateCratesFromJSON(json::getMember(*element, C_UD_KEY_OPENED_CRATES), *world);
    }
}

void NetworkDiff::updateJewelsFromJSON(const JsonValue& list)
{
    for (const JsonValue* element : objectsOf(list)) {
        const int id = content::getInt(*element, C_UD_KEY_JEWEL_SYSTEM_ID);
        // getPlayFabJewels leaves out the same id, so an unset jewel neither enters nor leaves
        // through the lists.
        if (id == profile::kUnsetJewelId)
            continue;
        // A negative count is raised to 0, but the level is kept as it came so that
        // findImplausibleValue can still see it: a count of -4 becomes 0, while a level of -1
        // stays and is reported. A later element with the same id replaces an earlier one.
        jewels[id] = {
            .level = content::getInt(*element, C_UD_KEY_JEWEL_SYSTEM_LEVEL),
            .collected = std::max(0, content::getInt(*element, C_UD_KEY_JEWEL_SYSTEM_COLLECTED)),
            .timeStart = json::getInt64(*element, C_UD_KEY_JEWEL_SYSTEM_TIME_START),
            .timeEnd = json::getInt64(*element, C_UD_KEY_JEWEL_SYSTEM_TIME_END),
        };
    }
}

void NetworkDiff::updateRetentionOffersFromJSON(const JsonValue& list)
{
    // These elements are bare numbers, not objects. Anything that is no int is skipped, since
    // reading it as 0 would add an offer 0 that nobody sent.
    for (const JsonValue& id : json::asArray(list)) {
        if (id.IsInt())
            retentionOffers.insert(id.GetInt());
    }
}

void NetworkDiff::updateMessagesToDeleteFromJSON(const JsonValue& list)
{
    for (const JsonValue* element : objectsOf(list)) {
        S_NETWORK_MESSAGE_DELETE entry{json::getString(*element, C_UD_KEY_INBOX_DELETE_MESSAGES_ID)};
        for (const JsonValue& id : json::getArray(*element, C_UD_KEY_INBOX_DELETE_MESSAGES_FRIEND_IDS))
            entry.rewardedFriendIds.insert(json::asString(id));
        // An id that is no text reads as "", so this one removal after the loop drops all unusable
        // ids: ["a", 5, "b"] leaves a and b. The message itself is kept even if no friend id
        // remains.
        entry.rewardedFriendIds.erase("");
        messagesToDelete.push_back(std::move(entry));
    }
}

NetworkDiff* NetworkDiff::createWithJSON_LeaderBoards(const std::string& answer, const FriendMap& friends)
{
    return makeWith<NetworkDiff>(&NetworkDiff::initWithJSON_LeaderBoards, answer, friends);
}

// Each member of the answer is one leaderboard. A member that is unknown, not a list or outside
// the level range is passed over on its own, and the others are still read.
bool NetworkDiff::initWithJSON_LeaderBoards(const std::string& answer, const FriendMap& friends)
{
    const JsonDocument document = json::parse(answer);
    for (const auto& member : json::asMembers(document)) {
        const std::string name = json::asString(member.name);
        const std::optional<Leaderboard> board = parseLeaderboardName(name);
        if (!board || !member.value.IsArray())
            continue;
        if (!isInside(board->level, profile::kLevelIndexRange)) {
            log("Leaderboard %s refused: level %d lies outside %lld to %lld", name.c_str(), board->level,
                profile::kLevelIndexRange.low, profile::kLevelIndexRange.high);
            continue;
        }
        fillFriendProgressFromJSON(member.value, friends, board->world, board->level);
    }
    // A board whose list ends up empty still has its entry, so the answer counts as usable. It
    // fails only when no board at all was accepted.
    return !_friendsProgress.empty();
}

// Matches the results against the friends by server id and stores each match under the player id
// that `friends` gives for it. Results of other players are dropped silently, and the order of the
// answer is kept.
void NetworkDiff::fillFriendProgressFromJSON(const JsonValue& results, const FriendMap& friends,
                                             E_LEVEL_WORLD_TYPE world, int level)
{
    std::vector<S_LEVEL_PROGRESS> list;
    for (const JsonValue* result : objectsOf(results)) {
        const auto known = friends.find(json::getString(*result, C_UD_KEY_FRIENDS_SERVER_ID));
        if (known == friends.end())
            continue;
        const JsonValue& score = json::getMember(*result, C_UD_KEY_FRIENDS_SERVER_SCORE);
        // A null score passes and counts as 0 below. Any other score must be an int within the
        // range, so 2.5 or "7" costs the friend this result instead of turning into a score of 0.
        if (!score.IsNull() && !(score.IsInt() && isInside(score.GetInt(), profile::kCountRange))) {
            log("Leaderboard result of %s on level %d refused: its score %s is no whole number from 0 to %lld",
                known->first.c_str(), level, json::serialize(score).c_str(), profile::kCountRange.high);
            continue;
        }
        list.push_back({.score = score.IsInt() ? score.GetInt() : 0, .playerId = known->second});
    }
    // The list replaces an earlier one for the same world and level; the two are not merged.
    _friendsProgress[world][level] = std::move(list);
}

} // namespace game
