#include "online/NetworkHandler.h"

#include "core/device/GlobalSettings.h"
#include "data/profile/Data_UserState.h"
#include "engine/io/UserDefault.h"
#include "online/NetworkDiff.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr const char* kPlayerIdKey = "PlayfabID";
constexpr const char* kRevisionKey = "PlayRevision";
constexpr const char* kHasAccountKey = "ClientHasPlayfab";
constexpr const char* kConsumablesFile = "NetworkDiffCurrent.plist";

bool isBackendOn()
{
    return GlobalSettings::getInstance()->backendFeature;
}

} // namespace

NetworkHandler::NetworkHandler() = default;
NetworkHandler::~NetworkHandler() = default;

void NetworkHandler::init()
{
    if (!isBackendOn())
        return;
    loadPlayfabID();
    _revision = UserDefault::getInstance()->getIntegerForKey(kRevisionKey);
    _hasAccount = UserDefault::getInstance()->getBoolForKey(kHasAccountKey);
    _facebookLinked = false;
    _loggedIn = false;
    _hasAccountInfo = false;
    // PENDING: make the request state machine and move it to Idle.

    NetworkDiff* stored = NetworkDiff::createWithFile(kConsumablesFile);
    setDiffInQueue(stored ? stored : NetworkDiff::create());
    // PENDING: load the tracking events, and schedule onScheduleCheckAction.
    // PENDING: the other requests, deferred login, friend batches, onCloudScriptSolveDiff, addPlayFabVersion.
}

void NetworkHandler::reset()
{
    if (!isBackendOn())
        return;
    GlobalSettings::getInstance()->serverOptIn = false;
    GlobalSettings::getInstance()->serialize();

    setPlayFabID({});
    UserDefault::getInstance()->setIntegerForKey(kRevisionKey, 0);
    UserDefault::getInstance()->setBoolForKey(kHasAccountKey, false);
    // PENDING: resetTracking() and Tracking::onResetUser().

    dropDiffs();
    _actions.clear();
    // PENDING: drop the state machine, the status, the friend map and the leaderboard batches.
    init();
}

void NetworkHandler::loadPlayfabID()
{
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
    if (!isAccountUsable())
        return;
    _revision = revision;
    UserDefault::getInstance()->setIntegerForKey(kRevisionKey, revision);
}

void NetworkHandler::onNewlyCreatedAccount()
{
    dropDiffs();
    setDiffInQueue(NetworkDiff::create());
}

void NetworkHandler::loginWithFacebook()
{
    if (isBackendOn() && !_loggedIn)
        actionAddToQueue(E_PLAYFAB_ACTIONS::eLoginWithFacebook);
}

void NetworkHandler::uploadCurrentDiff()
{
    if (!isBackendOn() || !_loggedIn || !_hasAccountInfo)
        return;
    setLocalValue_Diff(_diffInQueue);
    actionAddToQueue(E_PLAYFAB_ACTIONS::eCloudScript_UploadDiff);
}

void NetworkHandler::mailViewMessages()
{
    if (isAccountUsable())
        actionAddToQueue(E_PLAYFAB_ACTIONS::eCloudScript_MailViewMessages);
}

void NetworkHandler::mailSendMessages()
{
    if (isAccountUsable() && !Data_UserState::getInstance()->getUserInbox()->getMessagesToSend().empty())
        actionAddToQueue(E_PLAYFAB_ACTIONS::eCloudScript_MailSendMessages);
}

void NetworkHandler::actionAddToQueue(E_PLAYFAB_ACTIONS action, long)
{
    if (action != E_PLAYFAB_ACTIONS::eIdle && !isTypeScheduled(action))
        _actions.push_back(action);
}

bool NetworkHandler::isTypeScheduled(E_PLAYFAB_ACTIONS action) const
{
    // PENDING: also true for the state machine's current state; nothing takes actions off the queue yet.
    return std::ranges::find(_actions, action) != _actions.end();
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
    setDiffSending(_diffInQueue);
    setDiffInQueue(NetworkDiff::create());
    _diffInQueue->hardCurrency = _diffSending->hardCurrency;
    _diffInQueue->softCurrency = _diffSending->softCurrency;
    _diffInQueue->rareCurrency = _diffSending->rareCurrency;
    _diffInQueue->bonuses = _diffSending->bonuses;
    setLocalValue_Diff(_diffInQueue);
}

void NetworkHandler::dropDiffs()
{
    _diffInQueue.reset();
    _diffSending.reset();
    setLocalValue_Diff(nullptr);
}

void NetworkHandler::setLocalValue_Diff(NetworkDiff* diff)
{
    if (isBackendOn())
        NetworkDiff::writeConsumablesFile(kConsumablesFile, diff);
}

} // namespace game
