/*
 * Fetches the friends' results, exchanges inbox messages and redeems codes, each through a
 * function of the cloud script. A state builds a JSON argument that includes the handler's
 * version, and passes a usable answer on to the online rules or the profile. Longer work is cut
 * into rounds: a state handles one batch or one code, returns to Idle and has the next round
 * queued.
 */
#include "online/requests/SocialStates.h"

#include "core/constants/ProfileKeys.h"
#include "core/events/NotificationHelper.h"
#include "core/translators/EnumTranslators.h"
#include "data/ContentJson.h"
#include "data/profile/Data_UserState.h"
#include "data/sync/NetworkHelpers_PlayFab.h"
#include "online/NetworkHandler.h"
#include "online/OnlineRules.h"

#include <algorithm>
#include <span>

// A state queues its follow-up only after the return to Idle: until then it would count as a repeat and be dropped.

namespace game {

using namespace engine;

namespace {

constexpr std::size_t kMessagesPerCall = 3;
constexpr int kHttpForbidden = 403;

const Data_UserStateInbox& inbox()
{
    return *Data_UserState::getInstance()->getUserInbox();
}

// The allocator has to be that of the document that will hold the message, since rapidjson values
// live in their document's memory.
JsonValue writeMessage(const S_NETWORK_MESSAGE& message, JsonAllocator& allocator)
{
    return content::ObjectWriter(allocator)
        .add(C_UD_KEY_INBOX_TYPE.c_str(), EnumTranslators::E_MAIL_MESSAGE_TYPE_ToString(message.type))
        .add(C_UD_KEY_INBOX_RECIPIENT_ID.c_str(), message.recipientId)
        .add(C_UD_KEY_INBOX_CUSTOM_DATA.c_str(), message.data)
        .add(C_UD_KEY_INBOX_MESSAGES_TO_SEND_ID.c_str(), message.localId)
        .finish();
}

/// Tells whether any item was credited.
bool creditGrantedItems(const JsonValue& coupon)
{
    bool credited = false;
    for (const JsonValue& item : json::getArray(coupon, "GrantedItems")) {
        const int amount = content::getInt(item, "RemainingUses");
        // A negative count is skipped, because the cast to unsigned would turn -1 into a huge
        // amount; zero is passed on. The |= below does not stop at the first success, so later
        // items are credited too.
        if (amount >= 0)
            credited |=
                onlineRules().currencyRedeemCoupon(json::getString(item, "ItemClass"), static_cast<unsigned>(amount));
    }
    return credited;
}

} // namespace

void NetworkState_CloudScript_GetLeaderBoards::execute()
{
    handler().logPlayfab("execute Friend count: " + std::to_string(handler().getFriendsMap().size()));
    if (handler().getFriendsMap().empty()) {
        returnToIdle();
        return;
    }
    // No batches left means that a new pass begins, with an empty collection. In a pass of three
    // batches the first call creates it and the other two add to it. This has to be asked before
    // getFriendsMapBatch() below takes the next batch.
    if (!handler().hasFriendBatches())
        _passResults = NetworkDiff::create();

    JsonDocument argument(rapidjson::kObjectType);
    JsonAllocator& allocator = argument.GetAllocator();
    const auto writeId = [&](const FriendMap::value_type& entry) { return JsonValue(entry.first, allocator); };
    handler().addPlayFabVersion(argument, allocator);
    argument.AddMember("friendList", content::writeEach(handler().getFriendsMapBatch(), allocator, writeId), allocator);
    callScript("GetLeaderboard", argument);
}

void NetworkState_CloudScript_GetLeaderBoards::onSuccess(const Result& result)
{
    // The results must come as text, which addResults() parses; a script error or a result of
    // another type ends the pass.
    const bool usable = !hasScriptError(result, getName()) && result.FunctionResult.getType() == Value::Type::eString;
    if (usable)
        addResults(result.FunctionResult.asString());
    // Settled before the return, because entering Idle checks the queue at once and may start
    // another action.
    const bool passGoesOn = usable && handler().hasFriendBatches();
    returnToIdle();
    if (passGoesOn)
        handler().getLeaderboard();
}

// The profile replaces all its friends' results with those that it is given.
void NetworkState_CloudScript_GetLeaderBoards::addResults(const std::string& answer)
{
    // Null for an answer that yields no results. The batch is then skipped, but what the pass has
    // collected stays, and the pass goes on.
    const NetworkDiff* batch = NetworkDiff::createWithJSON_LeaderBoards(answer, handler().getFriendsMap());
    if (!batch)
        return;
    // Collecting first keeps the earlier friends: after the second batch the profile is given the
    // results of both, not just those of the second.
    _passResults->mergeFriendsProgress(batch->getMapFriendsProgress());
    Data_UserState::getInstance()->updateFromNetworkDiff(_passResults);
}

void NetworkState_CloudScript_MailViewMessages::execute()
{
    JsonDocument argument(rapidjson::kObjectType);
    argument.AddMember(rapidjson::StringRef(C_UD_KEY_INBOX_VERSION), inbox().getInboxVersion(),
                       argument.GetAllocator());
    handler().addPlayFabVersion(argument, argument.GetAllocator());
    // Paired with onInboxFetchEnded() in finish(), which a good answer, an unusable one and a
    // failed call all reach.
    onlineRules().onInboxFetchStarted();
    callScript("viewMessages", argument);
}

void NetworkState_CloudScript_MailViewMessages::onSuccess(const Result& result)
{
    finish(takeAnswer(result));
}

void NetworkState_CloudScript_MailViewMessages::onError(const backend::PlayFabError&)
{
    finish(/*current=*/false);
}

bool NetworkState_CloudScript_MailViewMessages::takeAnswer(const Result& result) const
{
    JsonDocument answer;
    if (!readObject(result, answer))
        return false;
    const bool current = takeInbox(json::getString(answer, C_UD_KEY_INBOX));
    // Scheduled even if the inbox in the answer was refused, but not after a script error or an
    // answer that is no object.
    onlineRules().scheduleNextMailUpdate();
    return current;
}

// The backend answers without an inbox when the stored one is as new as its own.
bool NetworkState_CloudScript_MailViewMessages::takeInbox(const std::string& text) const
{
    if (text.empty())
        return true;
    const JsonDocument messages = json::parse(text);
    if (messages.IsObject())
        return onlineRules().onServerMessageRecieved(messages);
    logParseFailure(messages);
    return false;
}

void NetworkState_CloudScript_MailViewMessages::finish(bool current)
{
    returnToIdle();
    onlineRules().onInboxFetchEnded(current);
}

void NetworkState_CloudScript_MailSendMessages::execute()
{
    const std::span outgoing(inbox().getMessagesToSend());
    // The minimum is needed because first() must not be asked for more than the span holds. If
    // each answer clears what was sent, seven messages go out as three, three and one.
    const std::span oldest = outgoing.first(std::min(outgoing.size(), kMessagesPerCall));

    JsonDocument argument(rapidjson::kObjectType);
    JsonAllocator& allocator = argument.GetAllocator();
    const auto write = [&](const S_NETWORK_MESSAGE& message) { return writeMessage(message, allocator); };
    handler().addPlayFabVersion(argument, allocator);
    argument.AddMember("messageList", content::writeEach(oldest, allocator, write), allocator);
    callScript("sendMessages", argument);
}

void NetworkState_CloudScript_MailSendMessages::onSuccess(const Result& result)
{
    JsonDocument answer;
    const bool usable = readObject(result, answer);
    if (usable)
        onlineRules().onServerMessageSent(answer);
    returnToIdle();
    // Only a usable answer asks for another round, so a script that keeps failing is not called
    // over and over.
    if (usable)
        handler().mailSendMessages();
}

void NetworkState_CloudScript_RedeemCoupon::execute()
{
    // Takes the path of a failed call, so that the failure is logged and announced and the state
    // is left, though no call was made.
    if (!handler().hasPromoCodes()) {
        const backend::PlayFabError error{.ErrorMessage = "Redeem code was not found in network layer."};
        logError(error);
        onError(error);
        return;
    }
    JsonDocument argument(rapidjson::kObjectType);
    // The code leaves the handler before the call, so a failed attempt does not bring it back, and
    // finish() sees only the codes still waiting.
    NetworkHelpers_PlayFab::addMember(argument, "CouponCode", handler().takePromoCode());
    handler().addPlayFabVersion(argument, argument.GetAllocator());
    callScript("redeemCoupon", argument);
}

void NetworkState_CloudScript_RedeemCoupon::onSuccess(const Result& result)
{
    // An answer without script error still counts as a failure if no item was credited. Credits
    // are saved, with an upload requested, before success is announced.
    if (JsonDocument coupon; readObject(result, coupon) && creditGrantedItems(coupon)) {
        Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eData, /*upload=*/true);
        NotificationHelper::getInstance()->onRedeemCouponSuccess();
    } else {
        NotificationHelper::getInstance()->onRedeemCouponFailed(/*networkError=*/false);
    }
    finish();
}

void NetworkState_CloudScript_RedeemCoupon::onError(const backend::PlayFabError& error)
{
    // Tells a refused code from trouble on the way: status 400 or 403 gives false, 404 or 500
    // gives true.
    NotificationHelper::getInstance()->onRedeemCouponFailed(error.HttpCode > kHttpForbidden);
    finish();
}

void NetworkState_CloudScript_RedeemCoupon::finish()
{
    returnToIdle();
    // Each visit redeems one code: with two waiting, the first visit takes one and queues this
    // action again for the other. This happens after failures too, so one bad code does not hold
    // up the rest.
    if (handler().hasPromoCodes())
        handler().actionAddToQueue(id);
}

} // namespace game
