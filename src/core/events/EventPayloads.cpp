#include "core/events/EventPayloads.h"

#include "core/constants/ProfileKeys.h"
#include "core/events/Notification.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kType = "Type";
constexpr const char* kAmount = "Value";
constexpr const char* kJewelId = "iJewelID";
constexpr const char* kOldState = "eStateOld";
constexpr const char* kNewState = "eStateNew";
constexpr const char* kState = "State";
constexpr const char* kTimeEnd = "TimeEnd";
constexpr const char* kSceneId = "SceneID";
constexpr const char* kResponseMessage = "ResponseEngagementMessage";
constexpr const char* kItemId = "ItemID";
constexpr const char* kEngageAction = "EngageAction";
constexpr const char* kItemAmount = "ItemAmount";
constexpr const char* kLevelDifficulty = "LevelDifficulty";
constexpr const char* kParameters = "EngageParameters";
constexpr const char* kMessageId = "ID";
constexpr const char* kSenderId = "FromUserId";
constexpr const char* kClaim = "Claim";

const Value& field(const Notification* event, const std::string& key)
{
    return valueAt(event->payload.asValueMap(), key);
}

template <class Enum>
Enum enumField(const Notification* event, const std::string& key)
{
    return static_cast<Enum>(field(event, key).asInt());
}

} // namespace

PurchaseFailure PurchaseFailure::from(const Notification* event)
{
    return {field(event, C_UD_KEY_PURCHASE_FAILED_ID).asString(),
            enumField<E_STORE_ERROR_CODE>(event, C_UD_KEY_PURCHASE_FAILED_CODE)};
}

ValueMap PurchaseFailure::toPayload() const
{
    return {{C_UD_KEY_PURCHASE_FAILED_ID, productId}, {C_UD_KEY_PURCHASE_FAILED_CODE, toInt(code)}};
}

bool RewardNotice::isComplete(const Notification* event)
{
    return !field(event, kType).isNull() && !field(event, kAmount).isNull();
}

RewardNotice RewardNotice::from(const Notification* event)
{
    return {enumField<E_MAGIC_BOX_REWARD>(event, kType), field(event, kAmount).asInt()};
}

ValueMap RewardNotice::toPayload() const
{
    return {{kType, toInt(type)}, {kAmount, amount}};
}

JewelStateChange JewelStateChange::from(const Notification* event)
{
    return {field(event, kJewelId).asInt(), enumField<E_JEWEL_UPGRADE_STATE>(event, kOldState),
            enumField<E_JEWEL_UPGRADE_STATE>(event, kNewState)};
}

ValueMap JewelStateChange::toPayload() const
{
    return {{kJewelId, jewelId}, {kOldState, toInt(oldState)}, {kNewState, toInt(newState)}};
}

MailClaimAnswer MailClaimAnswer::from(const Notification* event)
{
    return {field(event, kMessageId).asString(), field(event, kSenderId).asString(),
            enumField<E_MAIL_MESSAGE_TYPE>(event, kType), enumField<E_MAIL_CLAIM>(event, kClaim)};
}

ValueMap MailClaimAnswer::toPayload() const
{
    return {{kMessageId, messageId}, {kSenderId, senderId}, {kType, toInt(type)}, {kClaim, toInt(claim)}};
}

DisabledIndicatorChange DisabledIndicatorChange::from(const Notification* event)
{
    return {enumField<E_DISABLED_GUI_INDICATOR_TYPE>(event, kType),
            enumField<E_DISABLED_GUI_INDICATOR_STATE>(event, kState),
            static_cast<std::time_t>(field(event, kTimeEnd).asDouble())};
}

ValueMap DisabledIndicatorChange::toPayload() const
{
    return {{kType, toInt(type)}, {kState, toInt(state)}, {kTimeEnd, static_cast<double>(timeEnd)}};
}

S_ENGAGEMENT_MESSAGE S_ENGAGEMENT_MESSAGE::from(const Notification* event)
{
    S_ENGAGEMENT_MESSAGE message{
        .sceneId = field(event, kSceneId).asInt(),
        .type = field(event, kType).asInt(),
        .responseMessage = field(event, kResponseMessage).asString(),
        .itemId = field(event, kItemId).asString(),
        .engageAction = field(event, kEngageAction).asInt(),
        .itemAmount = field(event, kItemAmount).asInt(),
        .levelDifficulty = field(event, kLevelDifficulty).asInt(),
    };
    const Value& parameters = field(event, kParameters);
    for (const auto& [name, value] : parameters.asValueMap())
        message.parameters[name] = value.asString();
    return message;
}

ValueMap S_ENGAGEMENT_MESSAGE::toPayload() const
{
    return {
        {kSceneId, sceneId},
        {kType, type},
        {kResponseMessage, responseMessage},
        {kItemId, itemId},
        {kEngageAction, engageAction},
        {kItemAmount, itemAmount},
        {kLevelDifficulty, levelDifficulty},
        {kParameters, ValueMap(parameters.begin(), parameters.end())},
    };
}

} // namespace game
