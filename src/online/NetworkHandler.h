#pragma once

#include "core/enums/TutorialEnums.h"
#include "data/JsonFwd.h"
#include "data/profile/ProfileRecords.h"
#include "data/sync/CurrencyPush.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"
#include "online/TrackingData.h"

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace backend::ClientModels {
struct ExecuteCloudScriptResult;
}

namespace game {

class NetworkDiff;
class NetworkFSM;

/// The game's one door to the backend. It keeps the sign-in state, the queue of calls and the profile changes that
/// are still to be uploaded. With the backend switched off it does nothing.
class NetworkHandler : public engine::Singleton<NetworkHandler> {
public:
    struct ContentRequest {
        std::string name;
        std::string key;

        bool operator==(const ContentRequest&) const = default;
    };

    /// The signed amount that is being booked on one of the backend's balances.
    struct CurrencyPush {
        std::string code;
        int amount = 0;
    };

    /// While one lives, the consumables file is not written; the last to end writes it once if a write was asked for.
    /// Whatever lands in the profile together with amounts for the backend holds it across the profile's write, so
    /// that a cut between the two files leaves the profile ahead of the file, never behind it, and the next start
    /// takes what the profile holds beyond the file. Calls leave only on the tick, so no push leaves while one lives.
    class ConsumablesHold {
    public:
        explicit ConsumablesHold(NetworkHandler& handler);
        ConsumablesHold(const ConsumablesHold&) = delete;
        ConsumablesHold& operator=(const ConsumablesHold&) = delete;
        ~ConsumablesHold();

    private:
        NetworkHandler& _handler;
    };

    void init();
    /// Signs out, back to a device that never had an account.
    void reset();

    // The half-second tick, which drives the deferred login and the request machine.
    void onScheduleCheckAction(float dt);
    void unscheduleCheckAction();

    // The account.
    std::string getPlayFabID();
    void setPlayFabID(const std::string& id);
    /// Whether this device has ever signed in.
    bool hasPlayfab() const { return _hasAccount; }
    void setHasPlayfab();
    int getRevision() const { return _revision; }
    void setLocalValue_Revision(int revision);
    void onNewlyCreatedAccount();

    // The sign-in of this run.
    /// Red while signed out, orange while calls are running or waiting, else green.
    E_NETWORK_STATUS getNetworkStatus() const { return _status; }
    bool isLoggedIn() const { return _loggedIn; }
    void setLoggedIn(bool loggedIn) { _loggedIn = loggedIn; }
    bool hasAccountInfo() const { return _hasAccountInfo; }
    void setHasAccountInfo(bool arrived) { _hasAccountInfo = arrived; }
    bool isFacebookLinked() const { return _facebookLinked; }
    void setLocalValue_SocialFBLinked(bool linked) { _facebookLinked = linked; }

    // Requests.
    void loginWithFacebook();
    /// Starts the social login later, in place of one that is waiting already.
    void loginToFacebookWithDelay(float seconds, bool interactive);
    void uploadCurrentDiff();
    void uploadLocalProfile();
    void getAccountInfo();
    void getLeaderboard();
    /// Fetches the friends, and then their results.
    void socialUpdateLeaderBoards();
    /// False when there is no account to ask; a fetch that runs already is not queued again.
    bool mailViewMessages();
    void mailSendMessages();
    void redeemCoupon(const std::string& code);
    void getContentUrl(const std::string& name, const std::string& key);

    // The queue of actions.
    /// An action that is running or waiting already is not queued again.
    void actionAddToQueue(E_PLAYFAB_ACTIONS action, long unused = 0);
    bool isTypeScheduled(E_PLAYFAB_ACTIONS action) const;
    bool hasWaitingActions() const { return !_actions.empty(); }
    /// Updates the status and, when the machine is idle, starts the oldest action.
    void actionCheck();

    // Changes of the profile. Without an account they are dropped; once signed in, each also queues the upload.
    // Amounts are the change, not the new total, and are the only ones to survive a restart.
    void mergeSoftCurrency(const S_VG_VALUE& change);
    void mergeHardCurrency(const S_VG_VALUE& change);
    void mergeRareCurrency(const S_VG_VALUE& change);
    void mergeBonus(E_BONUS_TYPE bonus, const S_VG_VALUE& change);

    // Progress.
    void mergeLevel(E_LEVEL_WORLD_TYPE world, int level, const S_USER_LEVEL_STATE& result);
    void mergeJewelSystem(int jewelId, const S_JEWEL_SYSTEM_DIFF& jewel);
    void mergeOpenedCrates(E_LEVEL_WORLD_TYPE world, int crateId);
    void mergeRetentionOffer(int offerId);
    /// The last count wins.
    void mergeSessionsPlayed(int count);
    void mergePlayerSince(int time);
    void mergeTimeInitialRun(int time);

    // Tutorial states, which never go down.
    void mergeMagicBoxState(E_TUTORIAL_MAGICBOX_STATE state);
    void mergeJewelActiveStateHammer(E_TUTORIAL_JEWEL_ACTIVE_STATE state);
    void mergeJewelActiveStateSpawnPower(E_TUTORIAL_JEWEL_ACTIVE_STATE state);
    void mergeJewelPassiveState(E_TUTORIAL_JEWEL_PASSIVE_STATE state);

    // Flags, which are never cleared.
    void mergeTokenClaimed(bool claimed);
    void mergeLostAllLives(bool lost);
    void mergeBasketUsed(SPECIAL_OFFER_ID basket, bool used);
    void mergeWelcomeBasketUsed(bool used) { mergeBasketUsed(SPECIAL_OFFER_ID::eWelcome, used); }
    void mergeHeroBasketUsed(bool used) { mergeBasketUsed(SPECIAL_OFFER_ID::eHero, used); }
    void mergeDreamBasketUsed(bool used) { mergeBasketUsed(SPECIAL_OFFER_ID::eDream, used); }
    void mergeLoyaltyBasketUsed(bool used) { mergeBasketUsed(SPECIAL_OFFER_ID::eLoyalty, used); }
    void mergeMountainsBasketUsed(bool used) { mergeBasketUsed(SPECIAL_OFFER_ID::eMountains, used); }
    void mergeDesertBasketUsed(bool used) { mergeBasketUsed(SPECIAL_OFFER_ID::eDesert, used); }
    void mergeSeaBasketUsed(bool used) { mergeBasketUsed(SPECIAL_OFFER_ID::eSea, used); }
    void mergeCircusBasketUsed(bool used) { mergeBasketUsed(SPECIAL_OFFER_ID::eCircus, used); }
    void mergeClockworldBasketUsed(bool used) { mergeBasketUsed(SPECIAL_OFFER_ID::eClockworld, used); }
    void mergeScienceBasketUsed(bool used) { mergeBasketUsed(SPECIAL_OFFER_ID::eScience, used); }

    // These two wait for an upload that something else queues.
    void mergeSignedInOnce(bool signedIn);
    void mailDeleteMessage(const S_NETWORK_MESSAGE& message);

    // The difference that collects the changes, and the one in flight (null when none is).
    NetworkDiff* getDiffInQueue() const;
    void setDiffInQueue(NetworkDiff* diff);
    NetworkDiff* getDiffSending() const;
    void setDiffSending(NetworkDiff* diff);
    /// Starts sending the queued difference. Its amounts and its push stay queued: only the currency reconciliation
    /// settles them.
    void handOverDiff();
    /// Writes the amounts of a difference, which may be null, to the consumables file.
    void setLocalValue_Diff(NetworkDiff* diff);

    // Cloud scripts.
    /// Merges the answer to an upload into the profile; false when it is unusable, and the upload must be repeated.
    bool onCloudScriptSolveDiff(const backend::ClientModels::ExecuteCloudScriptResult& result);
    /// Takes an object, or a text that holds JSON.
    bool getJSONResult(const engine::Value& functionResult, JsonDocument& document) const;
    static bool parseResultStringToJson(const std::string& text, JsonDocument& document);
    void addPlayFabVersion(JsonValue& argument, JsonAllocator& allocator) const;

    // The friends, whose results are fetched a batch at a time.
    const FriendMap& getFriendsMap() const { return _friends; }
    void setFriendsMap(FriendMap friends);
    /// Takes the next batch, starting a new pass over all friends when none is left.
    FriendMap getFriendsMapBatch();
    bool hasFriendBatches() const { return !_friendBatches.empty(); }

    // What waits for its call, oldest first. Only a list that has something may be taken from.
    bool hasPromoCodes() const { return !_promoCodes.empty(); }
    std::string takePromoCode();
    const std::deque<ContentRequest>& getContentRequests() const { return _contentRequests; }
    void dropOldestContentRequest() { _contentRequests.pop_front(); }

    // Reconciling the balances: compare each, then push one amount after another and settle it.
    /// Adds to the amounts what the profile holds beyond the balances that the consumables file was written against:
    /// a change saved in the profile whose amount a kill kept from the file. Once, when the profile has been read at
    /// the start; a balance of a new profile, or one whose value was repaired, is not compared but written against.
    void takeUnrecordedChanges();
    /// A balance that none can have is refused, and logged, alone; the others are reconciled. False without an
    /// account.
    bool takeInventory(const std::map<std::string, int>& balances);
    void handleCurrencyServerStateBeforeDiff(const std::string& code, int serverBalance);
    /// Pushes the next amount, or returns the machine to Idle.
    void handleVirtualCurrenciesStates();
    /// False for an amount of 0.
    bool handleVirtualCurrencyStateType(const std::string& code, int amount);
    const CurrencyPush& getCurrencyPush() const { return _currencyPush; }
    /// Keeps the push that is about to leave in the consumables file, with the balance that the backend showed.
    void recordCurrencyPush();
    /// Settles the push in flight as booked, with the answer's balance as the backend's. False, and logged, for an
    /// answer that names no push in flight or a balance that none can have; nothing then changes.
    bool handleCurrencyServerStateAfterDiff(const std::string& code, int serverBalance);
    /// Leaves `newLocal` empty when the local balance is to stay.
    void calculateCurrencyStatusAfterDiff(int server, int local, int diff, std::optional<int>& newLocal,
                                          int& newDiff) const;

    // Player events, which are kept in a file until the backend has them.
    void trackMap(const std::string& name, const engine::ValueMap& parameters);
    void trackEvent();
    const std::list<TrackingData>& getTrackingData() const { return _trackingData; }
    void dropOldestTrackingData();
    void serializeTrackingData();
    void deserializeTrackingData();
    void resetTracking();

    // The states' texts. Their progress is not logged, as it holds the player's profile; a failure is, in one line
    // that names the call and tells why, and no ticket or other secret ever goes into one.
    void logPlayfab(const std::string&) const {}
    void errorLogPlayfab(int code, const std::string& text) const;

private:
    friend class engine::Singleton<NetworkHandler>;
    NetworkHandler();
    ~NetworkHandler();

    struct DeferredLogin {
        bool interactive = false;
        float elapsed = 0.0f;
        float delay = 0.0f;
    };

    void loadPlayfabID();
    void dropDiffs();
    /// Writes the consumables file now, with the profile's balances but the one that is about to change.
    void writeConsumables(NetworkDiff* diff, std::string_view balanceInTransit = {});
    /// The profile's balances that the backend keeps, but `except`; none while no profile is read.
    static BalancesByCode getLocalBalances(std::string_view except);
    /// Stores a balance of the backend's in the profile, which changes nothing that the player did.
    void takeLocalBalance(std::string_view code, int value);
    /// The backend's balance as the last reconciliation left it; none when this one is the first.
    std::optional<int> findBackendBalance(const std::string& code) const;
    /// Logs why an answer is not taken; false.
    bool refuseAnswer(const std::string& call, const std::string& reason) const;
    std::string getCurrentActionName() const;
    void advanceDeferredLogin(float dt);
    void updateStatus();
    void trimTrackingData();
    static bool isBackendOn();
    /// Whether the backend is switched on and the sign-in has got as far as the account information.
    bool isOnline() const { return isBackendOn() && _loggedIn && _hasAccountInfo; }
    /// Whether the backend is switched on and this device has an account.
    bool isAccountUsable() const;
    template <class Change>
    void mergeAndUpload(Change change);
    template <class Change>
    void mergeAmount(Change change);

    std::string _playFabId;
    bool _facebookLinked = false;
    bool _loggedIn = false;
    bool _hasAccount = false;
    bool _hasAccountInfo = false;
    int _revision = 0;
    E_NETWORK_STATUS _status = E_NETWORK_STATUS::eRed;
    std::list<E_PLAYFAB_ACTIONS> _actions;
    engine::RefPtr<NetworkDiff> _diffInQueue;
    engine::RefPtr<NetworkDiff> _diffSending;
    std::unique_ptr<NetworkFSM> _machine;
    FriendMap _friends;
    std::deque<FriendMap> _friendBatches;
    std::deque<ContentRequest> _contentRequests;
    std::deque<std::string> _promoCodes;
    std::list<TrackingData> _trackingData;
    CurrencyPush _currencyPush;
    /// The balances that the backend showed in this reconciliation, by code.
    std::map<std::string, int> _shownBalances;
    int _consumablesHolds = 0;
    /// The difference whose write waits for the last hold to end, once one was asked for.
    std::optional<engine::RefPtr<NetworkDiff>> _heldConsumables;
    std::optional<DeferredLogin> _deferredLogin;
};

} // namespace game
