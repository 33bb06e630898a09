/*
 * Keeps the player's friends and their results per level, and ranks those results for a level or
 * places them on the map. Results carry only a player id, which is looked up when a list or map is
 * asked for, so results and friends can arrive separately and in either order. A result whose
 * player is unknown stays stored but is left out of what the queries return. The backend's answer
 * replaces the results and saves them, while adding or updating a friend leaves the save to the
 * caller.
 */
#include "data/profile/Data_UserStateFriends.h"

#include "core/constants/ProfileKeys.h"
#include "core/events/NotificationHelper.h"
#include "core/translators/EnumTranslators.h"
#include "data/levels/Data_LevelDetail.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/ProfileFile.h"
#include "data/sync/NetworkDiff.h"
#include "engine/io/PropertyList.h"

#include <algorithm>
#include <functional>

namespace game {

using namespace engine;

namespace {

using ResultsByLevel = FriendsProgress::mapped_type;

// Searches the whole profile through Data_UserState, not just this object's friends. Callers take
// null to mean that the id is unknown.
Data_UserSocial* findUser(const std::string& id)
{
    return Data_UserState::getInstance()->getUserByID(id);
}

// All three parameters are strings, so the compiler won't notice a swapped pair: the order is
// name, id, picture.
S_SOCIAL_USER makeRecord(const std::string& name, const std::string& id, const std::string& pictureUrl)
{
    S_SOCIAL_USER record;
    record.userName = name;
    record.id = id;
    record.pictureUrl = pictureUrl;
    return record;
}

ValueMap writeFriend(const S_SOCIAL_USER& user)
{
    return {
        {C_UD_KEY_FRIENDS_SOCIAL_NAME, user.userName},
        {C_UD_KEY_FRIENDS_SOCIAL_ID, user.id},
        {C_UD_KEY_FRIENDS_SOCIAL_URL, user.pictureUrl},
    };
}

S_SOCIAL_USER readFriend(SaveReader& file, const ValueMap& entry, const std::string& key)
{
    const auto text = [&](const std::string& field) { return file.text(valueAt(entry, field), key + "/" + field); };
    return makeRecord(text(C_UD_KEY_FRIENDS_SOCIAL_NAME), text(C_UD_KEY_FRIENDS_SOCIAL_ID),
                      text(C_UD_KEY_FRIENDS_SOCIAL_URL));
}

// Stars are not stored with the score and the player id. getFriendProgressList() works them out
// again from the score.
ValueMap writeWorld(const ResultsByLevel& world)
{
    ValueMap entries;
    for (const auto& [level, results] : world) {
        ValueVector& list = entries[std::to_string(level)].editValueVector();
        for (const S_LEVEL_PROGRESS& result : results) {
            list.emplace_back(
                ValueMap{{C_UD_KEY_FRIENDS_SERVER_SCORE, result.score}, {C_UD_KEY_FRIENDS_SERVER_ID, result.playerId}});
        }
    }
    return entries;
}

// An element that is no dictionary is skipped, while a damaged score or id inside one gives its
// default and keeps the result in the list.
std::vector<S_LEVEL_PROGRESS> readResults(SaveReader& file, const Value& list, const std::string& key)
{
    std::vector<S_LEVEL_PROGRESS> results;
    for (const Value& stored : file.array(list, key)) {
        const ValueMap* found = file.entryDictionary(stored, key);
        if (!found)
            continue;
        const ValueMap& entry = *found;
        results.push_back(
            {.score = file.integer(valueAt(entry, C_UD_KEY_FRIENDS_SERVER_SCORE),
                                   profile::keyPath(key, C_UD_KEY_FRIENDS_SERVER_SCORE), 0, profile::kCountRange),
             .playerId = file.text(valueAt(entry, C_UD_KEY_FRIENDS_SERVER_ID),
                                   profile::keyPath(key, C_UD_KEY_FRIENDS_SERVER_ID))});
    }
    return results;
}

std::map<const Data_UserSocial*, int> findHighestLevels(const ResultsByLevel& world)
{
    std::map<const Data_UserSocial*, int> highest;
    for (const auto& [level, results] : world) {
        // The last level written wins, so this relies on the levels coming in rising order: a
        // friend with results on 4 and 9 ends at 9. Players who aren't known all share the null
        // key, which getFriendProgressMap() never looks up.
        for (const S_LEVEL_PROGRESS& result : results)
            highest[findUser(result.playerId)] = level;
    }
    return highest;
}

} // namespace

std::string Data_UserStateFriends::getPath() const
{
    return profile::getPathOf("UserStateFriends.plist");
}

void Data_UserStateFriends::serializeToDisk()
{
    ValueMap stored;
    ValueVector& users = stored[C_UD_KEY_FRIENDS_SOCIAL].editValueVector();
    for (const auto& user : _friends)
        users.emplace_back(writeFriend(user->getUser()));
    for (const profile::WorldKeys& keys : profile::getKeptWorlds()) {
        // The test keeps the indexing from adding an empty world to the progress during a save.
        // Results of worlds that aren't kept stay in memory and are not written.
        if (_progress.contains(keys.world))
            stored[keys.friends] = writeWorld(_progress[keys.world]);
    }
    PropertyList::save(getPath(), std::move(stored));
}

void Data_UserStateFriends::deserializeFromDisk()
{
    SaveReader file(getPath());
    for (const profile::WorldKeys& keys : profile::getKeptWorlds()) {
        for (const auto& [key, results] : file.dictionaryAt(keys.friends)) {
            // A key that is no valid level number drops that level's results and leaves the other
            // levels alone.
            if (const std::optional<int> level = file.numberedKey(key, keys.friends, profile::kLevelIndexRange))
                _progress[keys.world][*level] = readResults(file, results, keys.friends + "/" + key);
        }
    }
    for (const Value& stored : file.arrayAt(C_UD_KEY_FRIENDS_SOCIAL)) {
        // Friends are appended without a search for the same id, so the list has to be empty
        // before a load.
        if (const ValueMap* entry = file.entryDictionary(stored, C_UD_KEY_FRIENDS_SOCIAL))
            addFriend(readFriend(file, *entry, C_UD_KEY_FRIENDS_SOCIAL));
    }
    // What was read is saved at once, so that the damage is told once.
    if (file.hasRepairs())
        serializeToDisk();
}

// Destroys the friends themselves, so user pointers handed out earlier, such as those in a
// UserResult, must not be used after this.
void Data_UserStateFriends::reset()
{
    _friends.clear();
    _progress.clear();
    profile::removeFile(getPath());
}

void Data_UserStateFriends::updateFromNetworkDiff(NetworkDiff* answer)
{
    // An answer without results is taken as no news, so the known ones stay and nothing is saved
    // or announced.
    if (answer->getMapFriendsProgress().empty())
        return;
    _progress = answer->getMapFriendsProgress();
    NotificationHelper::getInstance()->onUpdateFriendList();
    serializeToDisk();
}

// Each friend has an allocation of its own, so the returned pointer stays good when the list
// grows, and until reset() clears it.
Data_UserSocial* Data_UserStateFriends::addFriend(const S_SOCIAL_USER& record)
{
    Data_UserSocial* user = _friends.emplace_back(std::make_unique<Data_UserSocial>()).get();
    user->init(record, /*isPlayer=*/false);
    return user;
}

void Data_UserStateFriends::updateOrAddFriendSocial(const std::string& name, const std::string& id,
                                                    const std::string& pictureUrl)
{
    // Any known user with this id is updated in place, even one who isn't in the friends list, and
    // no second entry is made.
    Data_UserSocial* user = findUser(id);
    if (user)
        user->updateWithURL(pictureUrl);
    else
        user = addFriend(makeRecord(name, id, pictureUrl));
    if (!name.empty())
        user->setName(name);
}

std::vector<Data_UserStateFriends::UserResult> Data_UserStateFriends::getFriendProgressList(E_LEVEL_WORLD_TYPE world,
                                                                                            Data_LevelDetail* level)
{
    std::vector<UserResult> list;
    // The level has to belong to the world asked for, because the results below are looked up by
    // its number alone and two worlds may use the same numbers.
    if (level->getWorldType() != world || !profile::isKeptWorld(world))
        return list;

    if (_progress.contains(world) && _progress[world].contains(level->getLevel())) {
        // Taken by reference, so the stars worked out below are also kept in the stored progress.
        // The list gets a copy.
        for (S_LEVEL_PROGRESS& result : _progress[world][level->getLevel()]) {
            Data_UserSocial* user = findUser(result.playerId);
            // A score of 0 means that the level wasn't passed, so it earns no place. The same
            // holds for the player below.
            if (!user || result.score == 0)
                continue;
            result.stars = EnumTranslators::E_MAP_ITEM_STATEToStarCount(level->getStarsForScore(result.score));
            list.emplace_back(user, result);
        }
    }

    const Data_UserStateData* data = Data_UserState::getInstance()->getUserData();
    const S_USER_LEVEL_STATE own = data->getStateForLevel(world, level->getLevel());
    // The player's stars come from the saved state, not from the score as for friends, and the
    // entry carries no player id.
    if (data->getUser() && own.score != 0)
        list.push_back({data->getUser(), {EnumTranslators::E_MAP_ITEM_STATEToStarCount(own.state), own.score}});

    // Equal scores keep the order in which they were added, and the player was added last. Friends
    // with 500 and 800 and a player with 500 come out as 800, the friend's 500, the player's 500.
    std::ranges::stable_sort(list, std::greater{}, [](const UserResult& entry) { return entry.second.score; });
    return list;
}

std::map<int, Data_UserStateFriends::UserResult>
Data_UserStateFriends::getFriendProgressMap(E_LEVEL_WORLD_TYPE world) const
{
    std::map<int, UserResult> placed;
    if (!_progress.contains(world))
        return placed;

    const auto highest = findHighestLevels(_progress.at(world));
    for (const auto& [level, results] : _progress.at(world)) {
        for (const S_LEVEL_PROGRESS& result : results) {
            Data_UserSocial* user = findUser(result.playerId);
            // The null test has to come first. For any known user at() finds an entry, since
            // findHighestLevels() went through the same results. A friend with results on 4 and 9
            // is passed over at 4 and considered at 9.
            if (!user || highest.at(user) != level)
                continue;
            // Only a strictly better score takes the place, so of two equal ones the first in the
            // list stays.
            if (!placed.contains(level) || placed[level].second.score < result.score)
                placed[level] = {user, result};
        }
    }
    return placed;
}

} // namespace game
