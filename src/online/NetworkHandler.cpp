/*
 * Owns the sign-in state, the queued and in-flight differences and the request machine, which a
 * periodic tick drives. `init` must run first, as it restores the stored account values and
 * creates the queued difference that later calls dereference. Changes collect in the queued
 * difference until it is handed over for sending, and its amounts are mirrored to a file so that
 * they survive a restart. While a hold lives, that write is postponed.
 */
#include "online/NetworkHandler.h"

#include "backend/PlayFabClientAPI.h"
#include "core/device/GlobalSettings.h"
#include "data/sync/NetworkDiff.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "online/requests/NetworkFSM.h"
#include "online/services/FacebookKit.h"
#include "online/services/Tracking.h"

#include <climits>
#include <utility>

namespace game {

using namespace engine;

namespace {

constexpr const char* kPlayerIdKey = "PlayfabID";
constexpr const char* kRevisionKey = "PlayRevision";
constexpr SaveRange kRevisions{0, INT_MAX};
constexpr const char* kHasAccountKey = "ClientHasPlayfab";
constexpr const char* kConsumablesFile = "NetworkDiffCurrent.plist";
constexpr const char* kTickKey = "onScheduleCheckAction";
constexpr float kTickSeconds = 0.5f;

} // namespace

NetworkHandler::ConsumablesHold::ConsumablesHold(NetworkHandler& handler) : _handler(handler)
{
    ++_handler._consumablesHolds;
}

NetworkHandler::ConsumablesHold::~ConsumablesHold()
{
    // Nested holds only count down; the last one writes. The pending write is cleared as it is
    // taken, and with the count at 0 it now goes through to the file.
    if (--_handler._consumablesHolds == 0 && _handler._heldConsumables)
        _handler.setLocalValue_Diff(*std::exchange(_handler._heldConsumables, std::nullopt));
}

NetworkHandler::NetworkHandler() = default;
NetworkHandler::~NetworkHandler() = default;

void NetworkHandler::init()
{
    // With the backend off there is no machine, no queued difference and no tick.
    if (!isBackendOn())
        return;
    loadPlayfabID();
    _revision = UserDefault::getInstance()->getIntegerForKey(kRevisionKey, 0, kRevisions);
    _hasAccount = UserDefault::getInstance()->getBoolForKey(kHasAccountKey);
    _facebookLinked = false;
    _loggedIn = false;
    _hasAccountInfo = false;
    // What a run had in flight ends with it; the consumables file keeps what must outlast it.
    _actions.clear();
    _diffSending.reset();
    _currencyPush = {};
    _shownBalances.clear();
    _machine = std::make_unique<NetworkFSM>();
    _machine->transitionTo(E_PLAYFAB_ACTIONS::eIdle);

    // Without a usable file the queue starts with an empty difference, so it is never null from
    // here on.
    NetworkDiff* stored = NetworkDiff::createWithFile(kConsumablesFile);
    setDiffInQueue(stored ? stored : NetworkDiff::create());
    deserializeTrackingData();
    Director::getInstance()->getScheduler()->schedule([this](float dt) { onScheduleCheckAction(dt); }, this,
                                                      kTickSeconds, kTickKey);
}

void NetworkHandler::reset()
{
    if (!isBackendOn())
        return;
    GlobalSettings::getInstance()->serverOptIn = false;
    GlobalSettings::getInstance()->serialize();

    // The stored values must be cleared before `init` at the end, which reads them back.
    setPlayFabID({});
    UserDefault::getInstance()->setIntegerForKey(kRevisionKey, 0);
    UserDefault::getInstance()->setBoolForKey(kHasAccountKey, false);
    backend::PlayFabClientAPI::forgetSession();
    resetTracking();
    Tracking::getInstance()->onResetUser();

    dropDiffs();
    _machine.reset();
    _actions.clear();
    _status = E_NETWORK_STATUS::eRed;
    setFriendsMap({});
    init();
}

bool NetworkHandler::isBackendOn()
{
    return GlobalSettings::getInstance()->backendFeature;
}

void NetworkHandler::onScheduleCheckAction(float dt)
{
    // Runs whether or not there is a machine, and before it, so a login that is due starts ahead
    // of this tick's requests.
    advanceDeferredLogin(dt);
    if (_machine)
        _machine->update(dt);
}

void NetworkHandler::unscheduleCheckAction()
{
    Director::getInstance()->getScheduler()->unschedule(this, kTickKey);
}

void NetworkHandler::loginToFacebookWithDelay(float seconds, bool interactive)
{
    _deferredLogin = DeferredLogin{.interactive = interactive, .delay = seconds};
}

void NetworkHandler::advanceDeferredLogin(float dt)
{
    if (!_deferredLogin)
        return;
    _deferredLogin->elapsed += dt;
    // The delay must be exceeded, not just reached: with a delay of 1 and ticks of 0.5 the login
    // starts on the third. The entry is emptied before the call, so it fires once and the login
    // may schedule another.
    if (_deferredLogin->elapsed > _deferredLogin->delay)
        FacebookKit::getInstance()->login(std::exchange(_deferredLogin, std::nullopt)->interactive);
}

void NetworkHandler::loadPlayfabID()
{
    // The stored id is read only while none is in memory, so an id set during this run is kept.
    if (_playFabId.empty())
        _playFabId = UserDefault::getInstance()->getStringForKey(kPlayerIdKey);
}

std::string NetworkHandler::getPlayFabID()
{
    loadPlayfabID();
    return _playFabId;
}

void NetworkHandler::setPlayFabID(const std::string& id)
{
    _playFabId = id;
    UserDefault::getInstance()->setStringForKey(kPlayerIdKey, id);
}

void NetworkHandler::setHasPlayfab()
{
    _hasAccount = true;
    UserDefault::getInstance()->setBoolForKey(kHasAccountKey, true);
}

bool NetworkHandler::isAccountUsable() const
{
    return isBackendOn() && _hasAccount;
}

void NetworkHandler::setLocalValue_Revision(int revision)
{
    // Without an account the revision is dropped, both in memory and in the store.
    if (!isAccountUsable())
        return;
    _revision = revision;
    UserDefault::getInstance()->setIntegerForKey(kRevisionKey, revision);
}

// The amounts and a push in flight stay: against a new account's balances they settle as against any others, and a
// login answer that says so of an account that is not new, as a repeated one may, would otherwise lose them.
void NetworkHandler::onNewlyCreatedAccount()
{
    // A new account has no history, so its first answer may carry any revision.
    setLocalValue_Revision(0);
    NetworkDiff* fresh = NetworkDiff::create();
    // Must come before the differences are dropped, which empties the queue that the amounts are
    // copied from.
    fresh->takeAmountsOf(*_diffInQueue);
    // Balances of another account tell nothing of this one's.
    fresh->backendBalances.clear();
    dropDiffs();
    setDiffInQueue(fresh);
    setLocalValue_Diff(fresh);
}

NetworkDiff* NetworkHandler::getDiffInQueue() const
{
    return _diffInQueue;
}

void NetworkHandler::setDiffInQueue(NetworkDiff* diff)
{
    _diffInQueue = diff;
}

NetworkDiff* NetworkHandler::getDiffSending() const
{
    return _diffSending;
}

void NetworkHandler::setDiffSending(NetworkDiff* diff)
{
    _diffSending = diff;
}

void NetworkHandler::handOverDiff()
{
    // The sending slot takes its reference first, so the old difference stays alive when the queue
    // is replaced. From here new changes go to the fresh difference and leave the one in flight as
    // it is.
    setDiffSending(_diffInQueue);
    setDiffInQueue(NetworkDiff::create());
    _diffInQueue->takeAmountsOf(*_diffSending);
    setLocalValue_Diff(_diffInQueue);
}

void NetworkHandler::dropDiffs()
{
    _diffInQueue.reset();
    _diffSending.reset();
    // A null difference is a write request like any other, so the file does not keep the dropped
    // amounts.
    setLocalValue_Diff(nullptr);
}

void NetworkHandler::errorLogPlayfab(int, const std::string& text) const
{
    log("Backend: %s", text.c_str());
}

void NetworkHandler::setLocalValue_Diff(NetworkDiff* diff)
{
    if (!isBackendOn())
        return;
    if (_consumablesHolds > 0) {
        // A later request replaces an earlier one, so only the last difference is written. The
        // optional tells a null difference that waits to be written from no request at all.
        _heldConsumables = diff;
        return;
    }
    writeConsumables(diff);
}

void NetworkHandler::writeConsumables(NetworkDiff* diff, std::string_view balanceInTransit)
{
    // The balances are read at the moment of writing, so after a hold the file gets those the
    // profile has by then. This step checks neither the hold nor the backend switch;
    // `setLocalValue_Diff` does both.
    NetworkDiff::writeConsumablesFile(kConsumablesFile, diff, getLocalBalances(balanceInTransit));
}

} // namespace game
