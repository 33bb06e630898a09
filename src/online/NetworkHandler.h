#pragma once

#include "core/enums/TutorialEnums.h"
#include "data/profile/ProfileRecords.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

#include <list>
#include <string>

namespace game {

class NetworkDiff;

/// The game's one door to the backend. It keeps the sign-in state, the queue of calls and the profile changes that
/// are still to be uploaded. With the backend switched off it does nothing.
class NetworkHandler : public engine::Singleton<NetworkHandler> {
public:
    void init();
    /// Signs out, back to a device that never had an account.
    void reset();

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
    // PENDING: the deferred social login, which the half-second tick counts down.
    void loginToFacebookWithDelay(float /*seconds*/, bool /*interactive*/) {}
    void uploadCurrentDiff();
    void mailViewMessages();
    void mailSendMessages();
    /// An action that is running or waiting already is not queued again.
    void actionAddToQueue(E_PLAYFAB_ACTIONS action, long unused = 0);
    bool isTypeScheduled(E_PLAYFAB_ACTIONS action) const;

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
    /// Starts sending the queued difference. Its amounts stay queued: only the currency reconciliation settles them.
    void handOverDiff();
    /// Writes the amounts of a difference, which may be null, to the consumables file.
    void setLocalValue_Diff(NetworkDiff* diff);

private:
    friend class engine::Singleton<NetworkHandler>;
    NetworkHandler();
    ~NetworkHandler();

    void loadPlayfabID();
    void dropDiffs();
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
    // PENDING: the queue of calls keeps this up to date and posts onNetworkStatusChange
    E_NETWORK_STATUS _status = E_NETWORK_STATUS::eRed;
    std::list<E_PLAYFAB_ACTIONS> _actions;
    engine::RefPtr<NetworkDiff> _diffInQueue;
    engine::RefPtr<NetworkDiff> _diffSending;
};

} // namespace game
