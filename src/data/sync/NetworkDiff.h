#pragma once

#include "core/enums/TutorialEnums.h"
#include "data/JsonFwd.h"
#include "data/profile/OneTimeFlags.h"
#include "data/profile/ProfileRecords.h"
#include "data/sync/CurrencyPush.h"
#include "engine/base/Ref.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

/// An inbox message that the backend is to delete.
struct S_NETWORK_MESSAGE_DELETE {
    std::string messageId;
    /// The senders of the gold gifts that were collected.
    std::set<std::string> rewardedFriendIds{};

    bool operator==(const S_NETWORK_MESSAGE_DELETE&) const = default;
};

/// Changes of the player profile on their way to the backend, or the backend's answer on its way to the profile.
class NetworkDiff final : public engine::Ref, public OneTimeFlags {
public:
    // Each of these but the first gives null for input that it cannot use.
    static NetworkDiff* create();
    /// From a consumables file in the documents folder.
    static NetworkDiff* createWithFile(const std::string& fileName);
    /// From the answer to an upload; `noData` tells that it held only the revision.
    static NetworkDiff* createWithJSON(const JsonValue& answer, bool& noData);
    /// From the results of a batch of friends; results of anyone else are dropped.
    static NetworkDiff* createWithJSON_LeaderBoards(const std::string& answer, const FriendMap& friends);

    // Collecting changes. Amounts add up, and progress only rises.
    void mergeSoftCurrency(const S_VG_VALUE& change);
    void mergeHardCurrency(const S_VG_VALUE& change);
    void mergeRareCurrency(const S_VG_VALUE& change);
    void mergeBonus(E_BONUS_TYPE bonus, const S_VG_VALUE& change);
    void mergeLevel(E_LEVEL_WORLD_TYPE world, int level, const S_USER_LEVEL_STATE& result);
    /// Ignores a jewel that the configuration does not know.
    void mergeJewelSystem(int jewelId, const S_JEWEL_SYSTEM_DIFF& jewel);
    void mergeOpenedCrates(E_LEVEL_WORLD_TYPE world, int crateId) { openedCrates[world].insert(crateId); }
    void mergeRetentionOffer(int offerId) { retentionOffers.insert(offerId); }
    void mergeMessageToDelete(const S_NETWORK_MESSAGE& message);
    void mergeSessionsPlayed(int count) { _sessionsPlayed = count; }
    void mergePlayerSince(int time) { _playerSince = time; }
    /// Keeps the earliest time that is above 0.
    void mergeTimeInitialRun(int time);
    /// Adds the results of further friends.
    void mergeFriendsProgress(const FriendsProgress& progress);

    /// What in an answer no profile can hold: a level outside its world, a state or a score outside its range, a jewel
    /// above its highest level. Empty when there is nothing.
    std::string findImplausibleValue() const;

    // What is uploaded: the main map with everything general, and the parallel worlds. Neither holds the amounts.
    void getJSONGeneral(JsonDocument& document) const;
    std::string getJSONGeneral() const;
    void getJSONParallelWorlds(JsonDocument& document) const;
    std::string getJSONParallelWorlds() const;

    // The amounts and the push in flight, which are all that outlasts a restart, with the profile's balances that
    // they were written against.
    std::string getJSON_Consumables(const BalancesByCode& localBalances = {});
    void takeAmountsOf(const NetworkDiff& other);
    /// Null writes a file that holds no difference.
    static void writeConsumablesFile(const std::string& fileName, NetworkDiff* diff,
                                     const BalancesByCode& localBalances);

    // Tutorial progress.
    E_TUTORIAL_MAGICBOX_STATE getMagicBoxState() const { return _magicBoxState; }
    void setMagicBoxState(E_TUTORIAL_MAGICBOX_STATE state) { _magicBoxState = state; }
    E_TUTORIAL_JEWEL_ACTIVE_STATE getJewelActiveStateHammer() const { return _hammerState; }
    void setJewelActiveStateHammer(E_TUTORIAL_JEWEL_ACTIVE_STATE state) { _hammerState = state; }
    E_TUTORIAL_JEWEL_ACTIVE_STATE getJewelActiveStateSpawnPower() const { return _spawnPowerState; }
    void setJewelActiveStateSpawnPower(E_TUTORIAL_JEWEL_ACTIVE_STATE state) { _spawnPowerState = state; }
    E_TUTORIAL_JEWEL_PASSIVE_STATE getJewelPassiveState() const { return _passiveState; }
    void setJewelPassiveState(E_TUTORIAL_JEWEL_PASSIVE_STATE state) { _passiveState = state; }

    // Single values. Times are seconds since the epoch, 0 when absent.
    bool getTokenClaimed() const { return _tokenClaimed; }
    void setTokenClaimed(bool claimed) { _tokenClaimed = claimed; }
    int getPlayerSince() const { return _playerSince; }
    void setPlayerSince(int time) { _playerSince = time; }
    int getSessionsPlayed() const { return _sessionsPlayed; }
    void setSessionsPlayed(int count) { _sessionsPlayed = count; }
    int getTimeInitialRun() const { return _timeInitialRun; }
    void setTimeInitialRun(int time) { _timeInitialRun = time; }
    int getRevision() const { return _revision; }
    void setRevision(int revision) { _revision = revision; }

    const FriendsProgress& getMapFriendsProgress() const { return _friendsProgress; }

    // Signed sums of the changes that the backend's balances do not show yet.
    S_VG_VALUE hardCurrency;
    S_VG_VALUE softCurrency;
    S_VG_VALUE rareCurrency;
    std::map<E_BONUS_TYPE, S_VG_VALUE> bonuses;
    /// Recorded before an add or a subtract leaves, so that a balance read after a lost answer or a restart tells
    /// whether it was booked. Its amount is still in the sums above until then.
    std::optional<S_CURRENCY_PUSH> currencyPush;
    /// The profile's balances when the amounts were written, as a consumables file tells them: a profile that holds
    /// another was saved with a change whose amount the file missed. Empty for a file that names none, and in a
    /// difference that was not read from a file.
    BalancesByCode recordedLocalBalances;
    /// The backend's balances as the last reconciliation left them, by code: a profile that holds one with its amount
    /// on top has changed only as recorded since. None for a balance not reconciled with this account yet.
    BalancesByCode backendBalances;

    LevelsByWorld levels;
    /// By jewel id.
    std::map<int, S_JEWEL_SYSTEM_DIFF> jewels;
    CratesByWorld openedCrates;
    std::set<int> retentionOffers;
    std::vector<S_NETWORK_MESSAGE_DELETE> messagesToDelete;

private:
    bool initWithJSON_Consumables(const std::string& text);

    static void addMemberInt32(JsonDocument& document, const std::string& key, int value);
    static void addMemberBool(JsonDocument& document, const std::string& key, bool value);

    bool initWithJSON(const JsonValue& answer, bool& noData);
    static std::string getPropertyValue(const JsonValue& data, const std::string& key, const std::string& fallback);
    void updateValuesFromJSON(const JsonValue& data);
    void updateListsFromJSON(const JsonValue& data);
    void updateLevelsFromJSON(const JsonValue& list, E_LEVEL_WORLD_TYPE world);
    void updateParallelLevelsFromJSON(const JsonValue& list);
    void updateCratesFromJSON(const JsonValue& list, E_LEVEL_WORLD_TYPE world);
    void updateParallelCratesFromJSON(const JsonValue& list);
    void updateJewelsFromJSON(const JsonValue& list);
    void updateRetentionOffersFromJSON(const JsonValue& list);
    void updateMessagesToDeleteFromJSON(const JsonValue& list);

    bool initWithJSON_LeaderBoards(const std::string& answer, const FriendMap& friends);
    void fillFriendProgressFromJSON(const JsonValue& results, const FriendMap& friends, E_LEVEL_WORLD_TYPE world,
                                    int level);

    E_TUTORIAL_MAGICBOX_STATE _magicBoxState{};
    E_TUTORIAL_JEWEL_ACTIVE_STATE _hammerState{};
    E_TUTORIAL_JEWEL_ACTIVE_STATE _spawnPowerState{};
    E_TUTORIAL_JEWEL_PASSIVE_STATE _passiveState{};
    bool _tokenClaimed = false;
    int _playerSince = 0;
    int _sessionsPlayed = 0;
    int _timeInitialRun = 0;
    int _revision = 0;
    FriendsProgress _friendsProgress;
};

} // namespace game
