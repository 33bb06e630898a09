#include "rules/social/Logic_Mailbox.h"

#include "core/CMain.h"
#include "core/constants/ProfileKeys.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "core/translators/EnumTranslators.h"
#include "core/utils/GlobalMethods.h"
#include "engine/base/Scheduler.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "online/NetworkHandler.h"
#include "rules/LogicManager.h"
#include "rules/RuleAccess.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/time/Manager_Life.h"

namespace game {

using namespace engine;
using enum E_MAIL_MESSAGE_TYPE;

namespace {

constexpr float kBatchSeconds = 10.0f;
constexpr float kFetchIntervalSeconds = 30.0f;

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

/// The backend sends one gold gift for all the friends it has found; the player gets one from each, a second apart.
void appendGiftPerFriend(const S_NETWORK_MESSAGE& gift, std::vector<S_NETWORK_MESSAGE>& messages)
{
    std::time_t sent = PlatformUtils::convertStringToTime(gift.sentDate);
    for (const std::string& friendId : GlobalMethods::split(gift.data, ',')) {
        messages.push_back({
            .senderId = friendId,
            .messageId = gift.messageId,
            .sentDate = PlatformUtils::convertTimeToString(sent++),
            .type = eGoldGift,
        });
    }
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
    _messages = inbox()->getMessagesRecieved();
    NotificationHelper::getInstance()->onBadgeChange(E_BADGE_TYPE::eMailbox);
}

void Logic_Mailbox::processMessage(const S_NETWORK_MESSAGE& message)
{
    switch (message.type) {
    case eLifeRequest: sendMessage({.recipientId = message.senderId, .type = eLifeGift}); break;
    case eLifeGift: CMain::getInstance()->managerLife->addLife(rewards().lifeReward); break;
    case eGoldGift:
        LogicManager::getInstance()->currency->currencyAdd(rewards().friendReward, E_CURRENCY_TYPE::eSoft);
        break;
    default: return;
    }

    NetworkHandler::getInstance()->mailDeleteMessage(message);
    inbox()->deleteMessage(message);
    saveInbox();
    recreateMessageList();
    runOnceAfter(kBatchSeconds, "Logic_Mailbox_onBatchDelete", &Logic_Mailbox::onBatchDelete);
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

void Logic_Mailbox::onServerMessageRecieved(const JsonValue& reply)
{
    const int knownVersion = inbox()->getInboxVersion();
    const int version = json::getInt(reply, C_UD_KEY_INBOX_VERSION, knownVersion);
    if (version <= knownVersion)
        return;

    std::vector<S_NETWORK_MESSAGE> messages;
    for (const JsonValue& entry : json::getArray(reply, C_UD_KEY_INBOX_MESSAGES)) {
        const S_NETWORK_MESSAGE message = readMessage(entry);
        if (message.type == eGoldGift)
            appendGiftPerFriend(message, messages);
        else
            messages.push_back(message);
    }
    inbox()->updateMessagesRecieved(version, messages);
    saveInbox();
    recreateMessageList();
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
