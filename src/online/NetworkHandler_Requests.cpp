// The queue of actions, the requests that fill it, and what their calls need.

#include "backend/PlayFabSettings.h"
#include "core/CMain.h"
#include "core/events/NotificationHelper.h"
#include "core/translators/EnumTranslators.h"
#include "data/profile/Data_UserState.h"
#include "data/sync/NetworkDiff.h"
#include "engine/base/Log.h"
#include "engine/io/Json.h"
#include "online/NetworkHandler.h"
#include "online/requests/CloudScriptState.h"

#include <algorithm>

namespace game {

using namespace engine;
using enum E_PLAYFAB_ACTIONS;

namespace {

// With 45 friends, getFriendsMapBatch cuts batches of 20, 20 and 5.
constexpr std::size_t kFriendsPerBatch = 20;

/// False when the list has the item already.
template <class List>
bool appendIfNew(List& list, const typename List::value_type& item)
{
    if (std::ranges::find(list, item) != list.end())
        return false;
    list.push_back(item);
    return true;
}

} // namespace

// Keeps at most one entry for each action, so repeated requests cannot make the queue grow. The
// second argument is not used.
void NetworkHandler::actionAddToQueue(E_PLAYFAB_ACTIONS action, long)
{
    if (action != eIdle && !isTypeScheduled(action))
        _actions.push_back(action);
}

// The action that the machine is running counts as scheduled too, although actionCheck has already
// taken it off the queue.
bool NetworkHandler::isTypeScheduled(E_PLAYFAB_ACTIONS action) const
{
    return (_machine && _machine->isInState(action)) || std::ranges::find(_actions, action) != _actions.end();
}

// Starts the oldest waiting action, provided that the machine is idle; otherwise the queue waits
// for a later check.
void NetworkHandler::actionCheck()
{
    if (!isBackendOn() || !_machine)
        return;
    updateStatus();
    if (_actions.empty() || !_machine->isInState(eIdle))
        return;

    // A state with nothing to do returns to Idle at once, which checks the queue again: its action must be gone by
    // then.
    const E_PLAYFAB_ACTIONS action = _actions.front();
    _actions.pop_front();
    // A refused transition puts the action back in front, so it keeps its turn for the next check.
    if (!_machine->transitionTo(action))
        _actions.push_front(action);
}

// Red means logged out, green logged in with nothing running or waiting, and orange logged in with
// work left. Once logged in this needs the machine, which actionCheck tests before it calls.
void NetworkHandler::updateStatus()
{
    E_NETWORK_STATUS status = E_NETWORK_STATUS::eRed;
    if (_loggedIn)
        status = _machine->isInState(eIdle) && _actions.empty() ? E_NETWORK_STATUS::eGreen : E_NETWORK_STATUS::eOrange;
    // The new status is stored before the notification, so a listener that asks already gets the
    // new one, and an unchanged status notifies nobody.
    if (std::exchange(_status, status) != status)
        NotificationHelper::getInstance()->onNetworkStatusChange();
}

void NetworkHandler::loginWithFacebook()
{
    if (isBackendOn() && !_loggedIn)
        actionAddToQueue(eLoginWithFacebook);
}

void NetworkHandler::uploadCurrentDiff()
{
    if (!isOnline())
        return;
    // Saved before the action is queued, so that the changes are on disk if the game ends before
    // the upload runs.
    setLocalValue_Diff(_diffInQueue);
    actionAddToQueue(eCloudScript_UploadDiff);
}

void NetworkHandler::uploadLocalProfile()
{
    if (isOnline())
        actionAddToQueue(eCloudScript_UploadLocalProfile);
}

void NetworkHandler::getAccountInfo()
{
    // Asks for a login alone, where the uploads ask for isOnline.
    if (isBackendOn() && _loggedIn)
        actionAddToQueue(eGetAccountInfo);
}

void NetworkHandler::getLeaderboard()
{
    if (isOnline() && _facebookLinked)
        actionAddToQueue(eCloudScript_GetLeaderBoards);
}

void NetworkHandler::socialUpdateLeaderBoards()
{
    if (!isOnline() || !_facebookLinked || CMain::getInstance()->loginType == E_LOGIN_TYPE::eNil)
        return;
    // The friends are queued ahead of the leaderboards and so are fetched first, unless the
    // leaderboards were already waiting.
    actionAddToQueue(eGetFriendsList);
    actionAddToQueue(eCloudScript_GetLeaderBoards);
}

// True means that a fetch is queued or was already scheduled; false means that none will come from
// this call.
bool NetworkHandler::mailViewMessages()
{
    if (!isAccountUsable())
        return false;
    actionAddToQueue(eCloudScript_MailViewMessages);
    return true;
}

void NetworkHandler::mailSendMessages()
{
    if (isAccountUsable() && !Data_UserState::getInstance()->getUserInbox()->getMessagesToSend().empty())
        actionAddToQueue(eCloudScript_MailSendMessages);
}

void NetworkHandler::redeemCoupon(const std::string& code)
{
    // The action carries no code: the codes wait in their own list, and several may wait behind
    // one queued action. A code that is still waiting is not added twice, but it may be asked for
    // again once takePromoCode has removed it.
    if (isAccountUsable() && appendIfNew(_promoCodes, code))
        actionAddToQueue(eCloudScript_RedeemCoupon);
}

std::string NetworkHandler::takePromoCode()
{
    // The list must not be empty, as front() is undefined then. The oldest code goes first.
    std::string code = std::move(_promoCodes.front());
    _promoCodes.pop_front();
    return code;
}

void NetworkHandler::getContentUrl(const std::string& name, const std::string& key)
{
    // A request counts as a duplicate when both its name and its key match one that waits.
    if (isAccountUsable() && appendIfNew(_contentRequests, {name, key}))
        actionAddToQueue(eGetContentDownloadUrl);
}

void NetworkHandler::setFriendsMap(FriendMap friends)
{
    _friends = std::move(friends);
    // Batches cut from the former map would still name its friends, so the next call cuts new
    // ones.
    _friendBatches.clear();
}

FriendMap NetworkHandler::getFriendsMapBatch()
{
    if (!isAccountUsable())
        return {};
    // A map of up to 20 friends is handed out whole at each call, without any batches.
    if (_friends.size() <= kFriendsPerBatch)
        return _friends;

    // New batches are cut when the last ones are used up, so the calls go round: with 45 friends
    // they return 20, 20 and 5, and the fourth starts again with the first 20.
    if (_friendBatches.empty()) {
        for (const auto& entry : _friends) {
            if (_friendBatches.empty() || _friendBatches.back().size() == kFriendsPerBatch)
                _friendBatches.emplace_back();
            _friendBatches.back().insert(entry);
        }
    }
    FriendMap batch = std::move(_friendBatches.front());
    _friendBatches.pop_front();
    return batch;
}

// Checks the whole answer before it changes anything, so a refused one leaves the revision, the
// profile and the difference being sent as they were.
bool NetworkHandler::onCloudScriptSolveDiff(const backend::ClientModels::ExecuteCloudScriptResult& result)
{
    if (!isAccountUsable())
        return false;
    // An answer that arrives after a sign-out is dropped, but reported as handled, not as refused.
    if (!_loggedIn)
        return true;

    // The name comes from the machine's current state, so this must run before the machine leaves
    // the action that was answered.
    const std::string call = getCurrentActionName();
    JsonDocument answer;
    if (CloudScriptState::hasScriptError(result, call))
        return false;
    if (!getJSONResult(result.FunctionResult, answer))
        return refuseAnswer(call, "it does not parse");
    bool noData = false;
    NetworkDiff* diff = NetworkDiff::createWithJSON(answer, noData);
    if (!diff)
        return refuseAnswer(call, "it has no revision");
    // An equal revision passes: with 7 stored, 6 is refused while 7 and 8 are taken.
    if (diff->getRevision() < _revision)
        return refuseAnswer(call, format("its revision %d is below %d", diff->getRevision(), _revision));
    if (const std::string fault = diff->findImplausibleValue(); !fault.empty())
        return refuseAnswer(call, fault);

    // An answer without data still moves the revision on, but leaves the profile alone.
    setLocalValue_Revision(diff->getRevision());
    if (!noData)
        Data_UserState::getInstance()->updateFromNetworkDiff(diff);
    // Reached only for an accepted answer, which ends the wait of the difference that was sent.
    setDiffSending(nullptr);
    return true;
}

// Returns false in each case, so that a caller can log and refuse in one return statement.
bool NetworkHandler::refuseAnswer(const std::string& call, const std::string& reason) const
{
    errorLogPlayfab(backend::PlayFabError::kMalformedAnswer, call + " answer refused: " + reason);
    return false;
}

// Empty when there is no machine or it has no state yet.
std::string NetworkHandler::getCurrentActionName() const
{
    const auto* state = _machine ? _machine->getCurrentState() : nullptr;
    return state ? EnumTranslators::E_PLAYFAB_ACTIONS_ToString(state->id) : std::string();
}

bool NetworkHandler::getJSONResult(const Value& functionResult, JsonDocument& document) const
{
    if (!isAccountUsable())
        return false;
    // A map is written as text and parsed again, so that both forms of result end as the same kind
    // of document. Any other type fails.
    if (functionResult.getType() == Value::Type::eMap)
        return parseResultStringToJson(backend::PlayFabBaseModel::toJSONString(functionResult), document);
    return functionResult.getType() == Value::Type::eString &&
           parseResultStringToJson(functionResult.asString(), document);
}

bool NetworkHandler::parseResultStringToJson(const std::string& text, JsonDocument& document)
{
    // The document is overwritten even when parsing fails, so its content counts only after a
    // result of true.
    document = json::parse(text);
    return !document.HasParseError();
}

void NetworkHandler::addPlayFabVersion(JsonValue& argument, JsonAllocator& allocator) const
{
    // The argument must be a JSON object, and the allocator the one of its document. Passing the
    // allocator to the value copies the version text into that document.
    if (isAccountUsable())
        argument.AddMember("SDKVersion", JsonValue(backend::PlayFabSettings::sdkVersion, allocator), allocator);
}

} // namespace game
