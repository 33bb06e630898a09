#include "rules/social/Logic_Mailbox.h"

#include "core/CMain.h"
#include "core/constants/ProfileKeys.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "data/profile/Data_UserState.h"
#include "data/profile/Data_UserStateFriends.h"
#include "data/profile/Data_UserStateInbox.h"
#include "data/social/Data_UserSocial.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "online/NetworkHandler.h"
#include "rules/LogicManager.h"
#include "rules/RuleAccess.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/time/Manager_Life.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>

namespace game {

using namespace engine;
using enum E_MAIL_MESSAGE_TYPE;

namespace {

constexpr float kBatchSeconds = 10.0f;
constexpr float kFetchIntervalSeconds = 30.0f;
/// Longer than a call's time-out with a few calls ahead of it in the queue; a fetch that takes longer pays nothing.
constexpr float kClaimWaitSeconds = 30.0f;
constexpr const char* kClaimWaitKey = "Logic_Mailbox_onClaimWaitOver";

Data_UserStateInbox* inbox()
{
    return Data_UserState::getInstance()->getUserInbox();
}

void saveInbox()
{
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eInbox, /*upload=*/false);
}

const S_CFG_SOCIAL_FEATURES& rewards()
{
    return gameConfig().getCFGJSocialFeatures();
}

bool isAcceptable(E_MAIL_MESSAGE_TYPE type)
{
    return type == eLifeRequest || type == eLifeGift || type == eGoldGift;
}

std::vector<S_NETWORK_MESSAGE>& paidMessages()
{
    return Data_UserState::getInstance()->getUserData()->messagesPaid;
}

/// Why a backend's inbox is refused whole; empty when it is not.
using Refusal = std::string;

Refusal checkTexts(const S_NETWORK_MESSAGE& message)
{
    constexpr std::size_t kLongestName = Data_UserStateInbox::kLongestName;
    for (const std::string* name : {&message.senderId, &message.messageId, &message.sentDate}) {
        if (name->size() > kLongestName)
            return format("a message holds a name of %zu characters, more than %zu", name->size(), kLongestName);
    }
    if (message.type != eGoldGift && message.data.size() > Data_UserStateInbox::kLongestData)
        return format("a message holds %zu characters of text, more than %zu", message.data.size(),
                      Data_UserStateInbox::kLongestData);
    return {};
}

S_NETWORK_MESSAGE readMessage(const JsonValue& entry)
{
    return {
        .senderId = json::getString(entry, C_UD_KEY_INBOX_SENDER_ID),
        .messageId = json::getString(entry, C_UD_KEY_INBOX_MESSAGE_ID),
        .sentDate = json::getString(entry, C_UD_KEY_INBOX_MESSAGE_DATE),
        .data = json::getString(entry, C_UD_KEY_INBOX_CUSTOM_DATA),
        .type = EnumTranslators::E_MAIL_MESSAGE_TYPE_FromString(json::getString(entry, C_UD_KEY_INBOX_TYPE)),
    };
}

/// The player's friends, by the ids of the social network and of the backend.
using FriendIds = std::set<std::string>;

FriendIds getFriendIds()
{
    FriendIds ids;
    for (const auto& [playerId, socialId] : NetworkHandler::getInstance()->getFriendsMap())
        ids.insert({playerId, socialId});
    for (const auto& record : Data_UserState::getInstance()->getUserFriends()->getFriends())
        ids.insert(record->getUser().id);
    ids.erase("");
    return ids;
}

/// The sender of each row must be a friend: the friend who asks or gives, or the one whom a gold gift names; a gold
/// gift that a player sent keeps that player in its data, and must come from a friend too.
bool isFromItsSender(const S_NETWORK_MESSAGE& message, const FriendIds& friends)
{
    if (message.type == eNil)
        return true;
    const bool fromTheBackend = message.type == eGoldGift && message.data.empty();
    const bool giverIsAFriend = fromTheBackend || message.type != eGoldGift || friends.contains(message.data);
    return giverIsAFriend && friends.contains(message.senderId);
}

/// The backend sends one gold gift for all the friends it has found; the player gets one from each, a second apart.
Refusal appendGiftPerFriend(const S_NETWORK_MESSAGE& gift, const FriendIds& friends,
                            std::vector<S_NETWORK_MESSAGE>& messages)
{
    // The backend's own gifts name no sender. Another's is kept out of sight, as the friend list may come later.
    if (!gift.senderId.empty() && !friends.contains(gift.senderId))
        log("Inbox: a gold gift from %s, who is no friend, is not shown while that lasts", gift.senderId.c_str());
    // Counted before the split, so that a gift of a million commas costs nothing.
    const std::size_t named = static_cast<std::size_t>(std::ranges::count(gift.data, ',')) + 1;
    if (named > Data_UserStateInbox::kMostMessages)
        return format("a gold gift names %zu friends, more than %zu", named, Data_UserStateInbox::kMostMessages);

    std::time_t sent = PlatformUtils::convertStringToTime(gift.sentDate);
    std::set<std::string> seen;
    for (const std::string& friendId : GlobalMethods::split(gift.data, ',')) {
        if (friendId.size() > Data_UserStateInbox::kLongestName)
            return format("a gold gift names a friend of %zu characters, more than %zu", friendId.size(),
                          Data_UserStateInbox::kLongestName);
        if (!seen.insert(friendId).second)
            continue;
        messages.push_back({
            .senderId = friendId,
            .messageId = gift.messageId,
            .sentDate = PlatformUtils::convertTimeToString(sent++),
            .data = gift.senderId,
            .type = eGoldGift,
        });
    }
    return {};
}

Refusal addMessage(const JsonValue& entry, const FriendIds& friends, std::vector<S_NETWORK_MESSAGE>& messages)
{
    const S_NETWORK_MESSAGE message = readMessage(entry);
    // Any player can send a message, so one past bounds is left out alone and keeps the friends' messages in.
    if (const Refusal why = checkTexts(message); !why.empty()) {
        log("Inbox: a message is left out, the others are taken: %s", why.c_str());
        return {};
    }
    if (message.type == eGoldGift)
        return appendGiftPerFriend(message, friends, messages);
    messages.push_back(message);
    return {};
}

/// The messages of a backend's inbox, one row for each friend of a gold gift; nothing when it is past bounds.
std::optional<std::vector<S_NETWORK_MESSAGE>> readInbox(const JsonValue& reply)
{
    constexpr std::size_t kMostMessages = Data_UserStateInbox::kMostMessages;
    const auto refuse = [](const Refusal& why) {
        log("Inbox refused, the stored one is kept: %s", why.c_str());
        return std::nullopt;
    };
    const std::span entries = json::getArray(reply, C_UD_KEY_INBOX_MESSAGES);
    if (entries.size() > kMostMessages)
        return refuse(format("it holds %zu messages, more than %zu", entries.size(), kMostMessages));

    const FriendIds friends = getFriendIds();
    std::vector<S_NETWORK_MESSAGE> messages;
    for (const JsonValue& entry : entries) {
        Refusal why = addMessage(entry, friends, messages);
        if (why.empty() && messages.size() > kMostMessages)
            why = format("its rows, one for each friend of a gold gift, are more than %zu", kMostMessages);
        if (!why.empty())
            return refuse(why);
    }
    return messages;
}

/// The inbox's version, which must be a whole number of the stored kind; none when the reply has none.
std::optional<int> readVersion(const JsonValue& reply)
{
    const JsonValue& version = json::getMember(reply, C_UD_KEY_INBOX_VERSION);
    if (version.IsNull())
        return std::nullopt;
    if (!version.IsInt()) {
        log("Inbox refused, the stored one is kept: its InboxVersion %s is no whole number of the stored range",
            json::serialize(version).c_str());
        return std::nullopt;
    }
    return version.GetInt();
}

} // namespace

Logic_Mailbox::Logic_Mailbox()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

Logic_Mailbox::~Logic_Mailbox()
{
    Director::getInstance()->getScheduler()->unscheduleAll(this);
}

void Logic_Mailbox::recreateMessageList()
{
    const FriendIds friends = getFriendIds();
    _messages.clear();
    std::ranges::copy_if(inbox()->getMessagesRecieved(), std::back_inserter(_messages),
                         [&](const S_NETWORK_MESSAGE& message) { return isFromItsSender(message, friends); });
    NotificationHelper::getInstance()->onBadgeChange(E_BADGE_TYPE::eMailbox);
}

void Logic_Mailbox::reset()
{
    recreateMessageList();
    answerEveryClaimUnreached("the sign-out dropped the fetch of the inbox");
}

bool Logic_Mailbox::processMessage(const S_NETWORK_MESSAGE& message)
{
    if (!isAcceptable(message.type))
        return false;
    if (std::ranges::count(_messages, message) == 0) {
        log("Mailbox: message %s from %s is no longer in the inbox and pays nothing", message.messageId.c_str(),
            message.senderId.c_str());
        return false;
    }
    const S_NETWORK_MESSAGE claimed = message;
    // Marked before the reward, which may save the data part itself, so that no write holds the one without the other.
    paidMessages().push_back(claimed);
    switch (message.type) {
    case eLifeRequest: sendMessage({.recipientId = message.senderId, .type = eLifeGift}); break;
    case eLifeGift: CMain::getInstance()->managerLife->addLife(rewards().lifeReward); break;
    case eGoldGift:
        LogicManager::getInstance()->currency->currencyAdd(rewards().friendReward, E_CURRENCY_TYPE::eSoft);
        break;
    default: break;
    }
    // What was paid is saved with its mark before the claim, and the claim before anything else can happen; once the
    // claim is saved, the data part's next save lets go of the mark.
    saveUserData(/*upload=*/false);
    claim(claimed);
    std::erase(paidMessages(), claimed);
    // The message may be an element of the list, which is made anew here, so it is not read after this.
    recreateMessageList();
    runOnceAfter(kBatchSeconds, "Logic_Mailbox_onBatchDelete", &Logic_Mailbox::onBatchDelete);
    return true;
}

// The claim stays in the profile until an inbox from the backend no longer lists it, and the upload that carries its
// deletion is asked for at once.
void Logic_Mailbox::claim(const S_NETWORK_MESSAGE& message)
{
    NetworkHandler::getInstance()->mailDeleteMessage(message);
    inbox()->claimMessage(message);
    Data_UserState::getInstance()->serializeToDisk(E_USER_DATA_TYPE::eInbox, /*upload=*/true);
}

E_MAIL_CLAIM Logic_Mailbox::claimMessage(const S_NETWORK_MESSAGE& message)
{
    if (!isAcceptable(message.type))
        return E_MAIL_CLAIM::eKept;
    if (isClaimAwaited(message))
        return E_MAIL_CLAIM::eAwaiting;
    // A message that has gone from the list already needs no answer from the backend to pay nothing.
    if (std::ranges::count(_messages, message) == 0 || !NetworkHandler::getInstance()->mailViewMessages())
        return processNow(message);
    _awaitedClaims.push_back({.message = message});
    runOnceAfter(kClaimWaitSeconds, kClaimWaitKey, &Logic_Mailbox::onClaimWaitOver);
    return E_MAIL_CLAIM::eAwaiting;
}

bool Logic_Mailbox::isClaimAwaited(const S_NETWORK_MESSAGE& message) const
{
    return std::ranges::count(_awaitedClaims, message, &AwaitedClaim::message) > 0;
}

void Logic_Mailbox::dropClaim(const S_NETWORK_MESSAGE& message)
{
    std::erase_if(_awaitedClaims, [&](const AwaitedClaim& claim) { return claim.message == message; });
    if (_awaitedClaims.empty())
        Director::getInstance()->getScheduler()->unschedule(this, kClaimWaitKey);
}

E_MAIL_CLAIM Logic_Mailbox::processNow(const S_NETWORK_MESSAGE& message)
{
    if (processMessage(message))
        return E_MAIL_CLAIM::eProcessed;
    return isAcceptable(message.type) ? E_MAIL_CLAIM::eGone : E_MAIL_CLAIM::eKept;
}

void Logic_Mailbox::onInboxFetchStarted()
{
    for (AwaitedClaim& claim : _awaitedClaims)
        claim.fetchLeft = true;
}

// A claim made while a fetch was on its way waits for the next one: the backend may have answered the earlier fetch
// before the claim.
void Logic_Mailbox::onInboxFetchEnded(bool current)
{
    std::vector<S_NETWORK_MESSAGE> told;
    for (const AwaitedClaim& claim : _awaitedClaims) {
        if (claim.fetchLeft)
            told.push_back(claim.message);
    }
    std::erase_if(_awaitedClaims, [](const AwaitedClaim& claim) { return claim.fetchLeft; });
    for (const S_NETWORK_MESSAGE& message : told) {
        if (current)
            answerClaim(message, processNow(message));
        else
            answerUnreached(message, "the backend's inbox could not be read");
    }
    if (!_awaitedClaims.empty())
        NetworkHandler::getInstance()->mailViewMessages();
    else
        Director::getInstance()->getScheduler()->unschedule(this, kClaimWaitKey);
}

void Logic_Mailbox::onClaimWaitOver()
{
    answerEveryClaimUnreached("the backend's inbox did not answer in time");
}

void Logic_Mailbox::answerEveryClaimUnreached(const char* why)
{
    const std::vector<AwaitedClaim> claims = std::exchange(_awaitedClaims, {});
    Director::getInstance()->getScheduler()->unschedule(this, kClaimWaitKey);
    for (const AwaitedClaim& awaited : claims)
        answerUnreached(awaited.message, why);
}

void Logic_Mailbox::answerUnreached(const S_NETWORK_MESSAGE& message, const char* why)
{
    log("Mailbox: message %s from %s pays nothing for now, as %s; it stays to be claimed again",
        message.messageId.c_str(), message.senderId.c_str(), why);
    answerClaim(message, E_MAIL_CLAIM::eUnreached);
}

void Logic_Mailbox::answerClaim(const S_NETWORK_MESSAGE& message, E_MAIL_CLAIM claim)
{
    NotificationHelper::getInstance()->onMailClaimAnswered(
        {.messageId = message.messageId, .senderId = message.senderId, .type = message.type, .claim = claim});
}

std::vector<S_MAGIC_BOX_REWARD> Logic_Mailbox::getArrRewardsForMessage(const S_NETWORK_MESSAGE& message) const
{
    switch (message.type) {
    case eLifeGift: return {{.type = E_MAGIC_BOX_REWARD::eLives, .amount = rewards().lifeReward}};
    case eGoldGift: return {{.type = E_MAGIC_BOX_REWARD::eGold, .amount = rewards().friendReward}};
    default: return {};
    }
}

void Logic_Mailbox::sendMessage(const S_NETWORK_MESSAGE& message)
{
    if (message.recipientId.empty())
        return;
    inbox()->addMessageToSend(message);
    runOnceAfter(kBatchSeconds, "Logic_Mailbox_onBatchSend", &Logic_Mailbox::onBatchSend);
}

bool Logic_Mailbox::onServerMessageRecieved(const JsonValue& reply)
{
    if (!reply.IsObject())
        return false;
    const std::optional<int> version = readVersion(reply);
    if (!version || *version < inbox()->getInboxVersion())
        return false;
    if (*version == inbox()->getInboxVersion())
        return true;
    std::optional<std::vector<S_NETWORK_MESSAGE>> messages = readInbox(reply);
    if (!messages)
        return false;

    inbox()->updateMessagesRecieved(*version, std::move(*messages));
    saveInbox();
    recreateMessageList();
    askToDeleteTheClaimsStillListed();
    return true;
}

// The claims left are those that the backend still lists: their deletions were lost with a run that ended before
// its upload, or are on their way.
void Logic_Mailbox::askToDeleteTheClaimsStillListed()
{
    const std::vector<S_NETWORK_MESSAGE>& claims = inbox()->getMessagesClaimed();
    if (claims.empty())
        return;
    for (const S_NETWORK_MESSAGE& claimed : claims)
        NetworkHandler::getInstance()->mailDeleteMessage(claimed);
    NetworkHandler::getInstance()->uploadCurrentDiff();
}

void Logic_Mailbox::onServerMessageSent(const JsonValue& reply)
{
    const std::size_t waiting = inbox()->getMessagesToSend().size();
    for (const JsonValue& localId : json::getArray(reply, C_UD_KEY_INBOX_RESPONSE_SUCCESS)) {
        if (localId.IsInt())
            inbox()->removeMessageToSend(localId.GetInt());
    }
    if (inbox()->getMessagesToSend().size() != waiting)
        saveInbox();
}

void Logic_Mailbox::scheduleNextMailUpdate()
{
    runOnceAfter(kFetchIntervalSeconds, "Logic_Mailbox_onMailUpdate", &Logic_Mailbox::onMailUpdate);
}

// A pending run of the same key is replaced, so each call puts it off.
void Logic_Mailbox::runOnceAfter(float seconds, const char* key, void (Logic_Mailbox::*step)())
{
    Director::getInstance()->getScheduler()->scheduleOnce([this, step](float) { (this->*step)(); }, this, seconds, key);
}

void Logic_Mailbox::onBatchSend()
{
    NetworkHandler::getInstance()->mailSendMessages();
}

void Logic_Mailbox::onBatchDelete()
{
    saveUserData(/*upload=*/false);
}

void Logic_Mailbox::onMailUpdate()
{
    NetworkHandler::getInstance()->mailViewMessages();
}

} // namespace game
