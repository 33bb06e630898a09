#pragma once

#include "core/enums/EconomyEnums.h"
#include "core/enums/OnlineEnums.h"
#include "core/enums/SceneEnums.h"
#include "engine/base/Value.h"

#include <ctime>
#include <map>
#include <string>

// The events that carry more than one value. Each record knows how it travels in the event's key-value map; the
// event's kind (NotificationKinds.h) writes and reads it.

namespace game {

/// A purchase that the store did not complete.
struct PurchaseFailure {
    std::string productId;
    E_STORE_ERROR_CODE code{};

    static PurchaseFailure fromPayload(const engine::ValueMap& payload);
    engine::ValueMap toPayload() const;
};

/// A reward to show to the player. The reward's item id does not travel with it.
struct RewardNotice {
    E_MAGIC_BOX_REWARD type{};
    int amount = 0;

    static RewardNotice fromPayload(const engine::ValueMap& payload);
    engine::ValueMap toPayload() const;
};

/// A jewel's step from one upgrade state to another.
struct JewelStateChange {
    int jewelId = 0;
    E_JEWEL_UPGRADE_STATE oldState{};
    E_JEWEL_UPGRADE_STATE newState{};

    static JewelStateChange fromPayload(const engine::ValueMap& payload);
    engine::ValueMap toPayload() const;
};

/// What the overlay of an unavailable button is to show, and until when.
struct DisabledIndicatorChange {
    E_DISABLED_GUI_INDICATOR_TYPE type{};
    E_DISABLED_GUI_INDICATOR_STATE state{};
    std::time_t timeEnd = 0;

    static DisabledIndicatorChange fromPayload(const engine::ValueMap& payload);
    engine::ValueMap toPayload() const;
};

/// What became of a message that the player accepted, once the backend's inbox has told. The message is named by
/// what tells two messages apart.
struct MailClaimAnswer {
    std::string messageId;
    std::string senderId;
    E_MAIL_MESSAGE_TYPE type{};
    E_MAIL_CLAIM claim{};

    static MailClaimAnswer fromPayload(const engine::ValueMap& payload);
    engine::ValueMap toPayload() const;
};

/// A marketing message from the customer-support service.
struct S_ENGAGEMENT_MESSAGE {
    int sceneId = 0;
    int type = 0;
    std::string responseMessage;
    std::string itemId;
    int engageAction = 0;
    int itemAmount = 0;
    int levelDifficulty = 0;
    /// Of the four engagement events, only onABTestEngagementReceived carries these.
    std::map<std::string, std::string> parameters;

    static S_ENGAGEMENT_MESSAGE fromPayload(const engine::ValueMap& payload);
    engine::ValueMap toPayload() const;
    bool operator==(const S_ENGAGEMENT_MESSAGE&) const = default;
};

} // namespace game
