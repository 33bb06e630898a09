/*
 * Turns the records of events that carry more than one value into a key-value map and back. Each
 * toPayload() writes under the same key constants that its fromPayload() reads, so a field added
 * to a record needs a line in both, or it is lost on the way from the poster to the handler.
 * Enumerations travel as their numbers. The records keep no state here; every call builds a new
 * map or a new record.
 */
#include "core/events/EventPayloads.h"

#include "core/constants/ProfileKeys.h"

namespace game {

using namespace engine;

namespace {

// Four records use this key, each for its own meaning of type. They do not clash, because every
// event has a map of its own.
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

// The way back from toInt() in the toPayload() methods. The number is cast as it stands, without a
// check that an enumerator has it.
template <class Enum>
Enum enumAt(const ValueMap& payload, const std::string& key)
{
    return static_cast<Enum>(valueAt(payload, key).asInt());
}

} // namespace

PurchaseFailure PurchaseFailure::fromPayload(const ValueMap& payload)
{
    return {valueAt(payload, C_UD_KEY_PURCHASE_FAILED_ID).asString(),
            enumAt<E_STORE_ERROR_CODE>(payload, C_UD_KEY_PURCHASE_FAILED_CODE)};
}

ValueMap PurchaseFailure::toPayload() const
{
    return {{C_UD_KEY_PURCHASE_FAILED_ID, productId}, {C_UD_KEY_PURCHASE_FAILED_CODE, toInt(code)}};
}

RewardNotice RewardNotice::fromPayload(const ValueMap& payload)
{
    return {enumAt<E_MAGIC_BOX_REWARD>(payload, kType), valueAt(payload, kAmount).asInt()};
}

ValueMap RewardNotice::toPayload() const
{
    return {{kType, toInt(type)}, {kAmount, amount}};
}

JewelStateChange JewelStateChange::fromPayload(const ValueMap& payload)
{
    // Filled by position. The two states have the same type, so swapping them would still compile
    // and reverse the step.
    return {valueAt(payload, kJewelId).asInt(), enumAt<E_JEWEL_UPGRADE_STATE>(payload, kOldState),
            enumAt<E_JEWEL_UPGRADE_STATE>(payload, kNewState)};
}

ValueMap JewelStateChange::toPayload() const
{
    return {{kJewelId, jewelId}, {kOldState, toInt(oldState)}, {kNewState, toInt(newState)}};
}

MailClaimAnswer MailClaimAnswer::fromPayload(const ValueMap& payload)
{
    return {valueAt(payload, kMessageId).asString(), valueAt(payload, kSenderId).asString(),
            enumAt<E_MAIL_MESSAGE_TYPE>(payload, kType), enumAt<E_MAIL_CLAIM>(payload, kClaim)};
}

ValueMap MailClaimAnswer::toPayload() const
{
    return {{kMessageId, messageId}, {kSenderId, senderId}, {kType, toInt(type)}, {kClaim, toInt(claim)}};
}

DisabledIndicatorChange DisabledIndicatorChange::fromPayload(const ValueMap& payload)
{
    return {enumAt<E_DISABLED_GUI_INDICATOR_TYPE>(payload, kType),
            enumAt<E_DISABLED_GUI_INDICATOR_STATE>(payload, kState),
            static_cast<std::time_t>(valueAt(payload, kTimeEnd).asDouble())};
}

ValueMap DisabledIndicatorChange::toPayload() const
{
    // The time travels as a double, which holds whole numbers exactly up to 2 to the power of 53,
    // so a time in seconds comes back unchanged.
    return {{kType, toInt(type)}, {kState, toInt(state)}, {kTimeEnd, static_cast<double>(timeEnd)}};
}

S_ENGAGEMENT_MESSAGE S_ENGAGEMENT_MESSAGE::fromPayload(const ValueMap& payload)
{
    // The parameters are not named here and so start empty; the loop below fills them.
    S_ENGAGEMENT_MESSAGE message{
        .sceneId = valueAt(payload, kSceneId).asInt(),
        .type = valueAt(payload, kType).asInt(),
        .responseMessage = valueAt(payload, kResponseMessage).asString(),
        .itemId = valueAt(payload, kItemId).asString(),
        .engageAction = valueAt(payload, kEngageAction).asInt(),
        .itemAmount = valueAt(payload, kItemAmount).asInt(),
        .levelDifficulty = valueAt(payload, kLevelDifficulty).asInt(),
    };
    // A named reference keeps the value alive for the whole loop, even if valueAt() returns it by
    // value.
    const Value& parameters = valueAt(payload, kParameters);
    for (const auto& [name, value] : parameters.asValueMap())
        message.parameters[name] = value.asString();
    return message;
}

ValueMap S_ENGAGEMENT_MESSAGE::toPayload() const
{
    // The parameters are nested as a map of their own. When there are none, the key is still
    // written, with an empty map.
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
