#pragma once

#include "core/enums/EnumValue.h"
#include "core/events/EventPayloads.h"
#include "core/events/IGeneralNotification.h"
#include "engine/base/Assert.h"

#include <string>
#include <type_traits>

namespace game {

/// The kind of event that is delivered to one handler of IGeneralNotification, and the type of what it carries
/// (`void` for nothing). Posting takes that type, and a handler reads it back with `Kind::read(event)`: numbers,
/// truth values and texts travel as themselves, enumerations as their stored numbers, and the records of
/// EventPayloads.h as their key-value maps.
template <void (IGeneralNotification::*Handler)(Notification*), class Payload = void>
class NotificationFor final : public Notification {
public:
    using PayloadType = Payload;
    using Notification::Notification;

    template <class P = Payload>
    requires(!std::is_void_v<P>) static engine::Value toValue(const std::type_identity_t<P>& payload)
    {
        if constexpr (std::is_enum_v<P>)
            return toInt(payload);
        else if constexpr (std::is_class_v<P> && !std::is_same_v<P, std::string>)
            return payload.toPayload();
        else
            return payload;
    }

    /// What an event of this kind carries. Reading an event of another kind, or one whose value was made by hand in
    /// another form, is a programming error.
    template <class P = Payload>
    requires(!std::is_void_v<P>) static P read(const Notification* event)
    {
        WREN_ASSERT(dynamic_cast<const NotificationFor*>(event));
        const engine::Value& value = event->payload;
        if constexpr (std::is_same_v<P, std::string>) {
            WREN_ASSERT(value.getType() == engine::Value::Type::eString);
            return value.asString();
        } else if constexpr (std::is_same_v<P, bool>) {
            WREN_ASSERT(value.getType() == engine::Value::Type::eBool);
            return value.asBool();
        } else if constexpr (std::is_same_v<P, float>) {
            WREN_ASSERT(value.getType() == engine::Value::Type::eFloat);
            return value.asFloat();
        } else if constexpr (std::is_class_v<P>) {
            WREN_ASSERT(value.getType() == engine::Value::Type::eMap);
            return P::from(event);
        } else {
            WREN_ASSERT(value.getType() == engine::Value::Type::eInteger);
            return static_cast<P>(value.asInt());
        }
    }

    void notify(NotifyObject* observer) override
    {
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
