/*
 * Binds every event to one handler and one payload type at compile time. The bus constructs a kind
 * from its payload, which toValue() packs into an engine Value; notify() then calls the bound
 * handler with the event as a plain Notification, and the handler gets the payload back through
 * the kind's read(), which uses fromValue(). The two conversions have to mirror each other for
 * every type that EventPayload admits. A new event needs a handler in IGeneralNotification, an
 * alias at the end here, and a method of NotificationHelper that posts it.
 */
#pragma once

#include "core/enums/EnumValue.h"
#include "core/events/EventPayloads.h"
#include "core/events/IGeneralNotification.h"
#include "engine/base/Assert.h"
#include "engine/base/Value.h"

#include <concepts>
#include <string>
#include <type_traits>

namespace game {

/// A record of EventPayloads.h, which travels as its key-value map.
template <class Record>
concept PayloadRecord = requires(const Record& record, const engine::ValueMap& map)
{
    {
        // Has to be callable on a const record and return the map by value; a reference or a
        // merely convertible type does not satisfy the concept.
        record.toPayload()
        } -> std::same_as<engine::ValueMap>;
    {
        // Called without an object, so it has to be static, and it must return the record itself
        // by value.
        Record::fromPayload(map)
        } -> std::same_as<Record>;
};

/// What an event may carry: nothing, a number, a truth value, a text, an enumeration (as its stored number) or a
/// record.
template <class Payload>
concept EventPayload =
    std::is_void_v<Payload> || std::is_enum_v<Payload> || PayloadRecord<Payload> || std::same_as<Payload, int> ||
    std::same_as<Payload, float> || std::same_as<Payload, bool> || std::same_as<Payload, std::string>;

namespace payloads {

// Packs a payload for the journey. An enumerator with the value 2 travels as the number 2, a
// record as its map, and numbers, truth values and texts convert to a Value directly.
template <class Payload>
engine::Value toValue(const Payload& payload)
{
    // The choice has to be made at compile time: in a template the branches not taken are dropped,
    // so toPayload() is not looked up on an int, for example.
    if constexpr (std::is_enum_v<Payload>)
        return toInt(payload);
    else if constexpr (PayloadRecord<Payload>)
        return payload.toPayload();
    else
        return payload;
}

// The reverse of toValue(). The payload type cannot be deduced from a Value, so the caller has to
// name it, as read() does.
template <class Payload>
Payload fromValue(const engine::Value& value)
{
    // Each type is read with the accessor that fits what toValue() stored. The last branch is for
    // records, so a new kind of payload needs its own branch before it, as well as a place in
    // EventPayload and, if it does not convert to a Value by itself, in toValue().
    if constexpr (std::is_same_v<Payload, std::string>)
        return value.asString();
    else if constexpr (std::is_same_v<Payload, bool>)
        return value.asBool();
    else if constexpr (std::is_same_v<Payload, float>)
        return value.asFloat();
    else if constexpr (std::is_same_v<Payload, int>)
        return value.asInt();
    else if constexpr (std::is_enum_v<Payload>)
        return static_cast<Payload>(value.asInt());
    else
        return Payload::fromPayload(value.asValueMap());
}

} // namespace payloads

/// The kind of event that is delivered to one handler of IGeneralNotification, and the type of what it carries
/// (`void` for nothing). An event of the kind is made only from exactly that type, and read back only as it, with
/// `Kind::read(event)`; any other payload, or reading an event of another kind, does not build.
template <void (IGeneralNotification::*Handler)(Notification*), class Payload = void>
class NotificationFor final : public Notification {
    // Checked when the class is instantiated. An alias alone does not do that, so a wrong payload
    // type shows up where the kind is first made or read.
    static_assert(EventPayload<Payload>, "an event carries nothing, a number, a truth value, a text, an enumeration "
                                         "or a record of EventPayloads.h");

public:
    using PayloadType = Payload;

    // Exists only for kinds that carry nothing, so posting a kind with a payload but forgetting to
    // give it does not build. The event's Value then stays at its default.
    NotificationFor() requires std::is_void_v<Payload>
    = default;

    /// No conversion, so that a number does not pass for a truth value, nor a stored number for an enumeration.
    template <class Given>
    requires std::same_as<Given, Payload>
    explicit NotificationFor(const Given& payload) : Notification(payloads::toValue(payload)) {}

    /// What this event carries.
    static Payload read(const NotificationFor* event) requires(!std::is_void_v<Payload>)
    {
        // Builds a new payload at each call and returns it by value, so the handler may keep it
        // after the event is gone. For a record it is worth reading once and keeping the result.
        return payloads::fromValue<Payload>(event->payload);
    }

    /// A handler is given its event as a Notification: an event of another kind is a programming error.
    static Payload read(const Notification* event) requires(!std::is_void_v<Payload>)
    {
        // The class includes the handler as well as the payload type. An onLoggedOut event read as
        // onLoggedIn therefore fails here, although both carry an E_LOGIN_TYPE. A null event fails
        // too.
        WREN_ASSERT(dynamic_cast<const NotificationFor*>(event));
        // The cast selects the overload above, which takes the exact kind. Without it this
        // function would call itself without end.
        return read(static_cast<const NotificationFor*>(event));
    }

    /// An event whose kind is known is read only as that kind.
    template <std::derived_from<Notification> Other>
    requires(!std::same_as<Other, Notification> &&
             !std::same_as<Other, NotificationFor>) static void read(const Other*) = delete;

    // Called by the bus once for every place in its list of observers, including places that were
    // emptied during the delivery.
    void notify(NotifyObject* observer) override
    {
        // The cast gives null for an emptied place and for an observer that is not an
        // IGeneralNotification, and both are passed over. The handlers are virtual, so the call
        // through the member pointer reaches the observer's override, or the empty default if it
        // has none.
        if (auto* listener = dynamic_cast<IGeneralNotification*>(observer))
            (listener->*Handler)(this);
    }
};

using Notification_onLoggedIn = NotificationFor<&IGeneralNotification::onLoggedIn, E_LOGIN_TYPE>;
using Notification_onLoginError = NotificationFor<&IGeneralNotification::onLoginError, int>;
using Notification_onLoggedOut = NotificationFor<&IGeneralNotification::onLoggedOut, E_LOGIN_TYPE>;
using Notification_onLoginCancel = NotificationFor<&IGeneralNotification::onLoginCancel, E_LOGIN_TYPE>;
using Notification_onLoginRemoved = NotificationFor<&IGeneralNotification::onLoginRemoved, E_LOGIN_TYPE>;
using Notification_onSocialInviteDialogClosed = NotificationFor<&IGeneralNotification::onSocialInviteDialogClosed>;
using Notification_onUserStateTimeChanged = NotificationFor<&IGeneralNotification::onUserStateTimeChanged>;
using Notification_onUserStateLivesChanged = NotificationFor<&IGeneralNotification::onUserStateLivesChanged>;
using Notification_onUserStateLevelsChanged = NotificationFor<&IGeneralNotification::onUserStateLevelsChanged>;
using Notification_onUserStateCurrencyChanged = NotificationFor<&IGeneralNotification::onUserStateCurrencyChanged>;
using Notification_onUserStateBonusChanged =
    NotificationFor<&IGeneralNotification::onUserStateBonusChanged, E_BONUS_TYPE>;
using Notification_onTimeButtonChanged = NotificationFor<&IGeneralNotification::onTimeButtonChanged, E_TIME_LIMIT_ITEM>;
using Notification_onUpdateTutorial = NotificationFor<&IGeneralNotification::onUpdateTutorial>;
using Notification_onStoreItemsUpdated = NotificationFor<&IGeneralNotification::onStoreItemsUpdated>;
using Notification_onStoreItemsUpdateFailed = NotificationFor<&IGeneralNotification::onStoreItemsUpdateFailed>;
using Notification_onStoreItemsPurchaseStarted =
    NotificationFor<&IGeneralNotification::onStoreItemsPurchaseStarted, std::string>;
using Notification_onStoreItemsPurchaseCompleted =
    NotificationFor<&IGeneralNotification::onStoreItemsPurchaseCompleted, std::string>;
using Notification_onStoreItemsPurchaseFailed =
    NotificationFor<&IGeneralNotification::onStoreItemsPurchaseFailed, PurchaseFailure>;
using Notification_onStoreItemsPurchaseRestored =
    NotificationFor<&IGeneralNotification::onStoreItemsPurchaseRestored, std::string>;
using Notification_onADsEnabled = NotificationFor<&IGeneralNotification::onADsEnabled>;
using Notification_onADsChangeAvailability = NotificationFor<&IGeneralNotification::onADsChangeAvailability>;
using Notification_onADsDid_StartSucceeded = NotificationFor<&IGeneralNotification::onADsDid_StartSucceeded>;
using Notification_onADsDid_Close = NotificationFor<&IGeneralNotification::onADsDid_Close>;
using Notification_onADsDid_EndFailed = NotificationFor<&IGeneralNotification::onADsDid_EndFailed>;
using Notification_onADsDid_EndSucceeded = NotificationFor<&IGeneralNotification::onADsDid_EndSucceeded>;
using Notification_onAvatarDownloaded = NotificationFor<&IGeneralNotification::onAvatarDownloaded, std::string>;
using Notification_onUpdateFriendList = NotificationFor<&IGeneralNotification::onUpdateFriendList>;
using Notification_onNetworkStatusChange = NotificationFor<&IGeneralNotification::onNetworkStatusChange>;
using Notification_onLevelPackChanged = NotificationFor<&IGeneralNotification::onLevelPackChanged>;
using Notification_onLoggedInByFacebook = NotificationFor<&IGeneralNotification::onLoggedInByFacebook>;
using Notification_onReward = NotificationFor<&IGeneralNotification::onReward, RewardNotice>;
using Notification_onJewelProgressTimeChanged = NotificationFor<&IGeneralNotification::onJewelProgressTimeChanged, int>;
using Notification_onJewelStateChanged = NotificationFor<&IGeneralNotification::onJewelStateChanged, JewelStateChange>;
using Notification_onBadgeChange = NotificationFor<&IGeneralNotification::onBadgeChange, E_BADGE_TYPE>;
using Notification_onMailClaimAnswered = NotificationFor<&IGeneralNotification::onMailClaimAnswered, MailClaimAnswer>;
using Notification_onGamePaused = NotificationFor<&IGeneralNotification::onGamePaused>;
using Notification_onGameResumed = NotificationFor<&IGeneralNotification::onGameResumed>;
using Notification_onCRMClose = NotificationFor<&IGeneralNotification::onCRMClose>;
using Notification_onPushNotificationGranted = NotificationFor<&IGeneralNotification::onPushNotificationGranted>;
using Notification_onPushNotificationNotGranted = NotificationFor<&IGeneralNotification::onPushNotificationNotGranted>;
using Notification_onEngagementAccepted =
    NotificationFor<&IGeneralNotification::onEngagementAccepted, S_ENGAGEMENT_MESSAGE>;
using Notification_onEngagementEnded = NotificationFor<&IGeneralNotification::onEngagementEnded, S_ENGAGEMENT_MESSAGE>;
using Notification_onEngagementStarted =
    NotificationFor<&IGeneralNotification::onEngagementStarted, S_ENGAGEMENT_MESSAGE>;
using Notification_onABTestEngagementReceived =
    NotificationFor<&IGeneralNotification::onABTestEngagementReceived, S_ENGAGEMENT_MESSAGE>;
using Notification_onInitMain = NotificationFor<&IGeneralNotification::onInitMain>;
using Notification_onCacheHelper_Start = NotificationFor<&IGeneralNotification::onCacheHelper_Start>;
using Notification_onCacheHelper_Update = NotificationFor<&IGeneralNotification::onCacheHelper_Update, float>;
using Notification_onCacheHelper_End = NotificationFor<&IGeneralNotification::onCacheHelper_End>;
using Notification_onGameConfigChanged = NotificationFor<&IGeneralNotification::onGameConfigChanged>;
using Notification_onRedeemCouponSuccess = NotificationFor<&IGeneralNotification::onRedeemCouponSuccess>;
using Notification_onRedeemCouponFailed = NotificationFor<&IGeneralNotification::onRedeemCouponFailed, bool>;
using Notification_onDisabledGUIIndicatorChanged =
    NotificationFor<&IGeneralNotification::onDisabledGUIIndicatorChanged, DisabledIndicatorChange>;
using Notification_onRetentionOffersChanged = NotificationFor<&IGeneralNotification::onRetentionOffersChanged>;
using Notification_onNotificationCollertorUpdate =
    NotificationFor<&IGeneralNotification::onNotificationCollertorUpdate>;
using Notification_onCRMChanged = NotificationFor<&IGeneralNotification::onCRMChanged>;

} // namespace game
