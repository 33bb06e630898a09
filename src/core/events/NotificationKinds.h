#pragma once

#include "core/events/IGeneralNotification.h"

namespace game {

/// The kind of event that is delivered to one handler of IGeneralNotification.
template <void (IGeneralNotification::*Handler)(Notification*)>
class NotificationFor final : public Notification {
public:
    using Notification::Notification;

    void notify(NotifyObject* observer) override
    {
        if (auto* listener = dynamic_cast<IGeneralNotification*>(observer))
            (listener->*Handler)(this);
    }
};

using Notification_onLoggedIn = NotificationFor<&IGeneralNotification::onLoggedIn>;
using Notification_onLoginError = NotificationFor<&IGeneralNotification::onLoginError>;
using Notification_onLoggedOut = NotificationFor<&IGeneralNotification::onLoggedOut>;
using Notification_onLoginCancel = NotificationFor<&IGeneralNotification::onLoginCancel>;
using Notification_onLoginRemoved = NotificationFor<&IGeneralNotification::onLoginRemoved>;
using Notification_onSocialInviteDialogClosed = NotificationFor<&IGeneralNotification::onSocialInviteDialogClosed>;
using Notification_onUserStateTimeChanged = NotificationFor<&IGeneralNotification::onUserStateTimeChanged>;
using Notification_onUserStateLivesChanged = NotificationFor<&IGeneralNotification::onUserStateLivesChanged>;
using Notification_onUserStateLevelsChanged = NotificationFor<&IGeneralNotification::onUserStateLevelsChanged>;
using Notification_onUserStateCurrencyChanged = NotificationFor<&IGeneralNotification::onUserStateCurrencyChanged>;
using Notification_onUserStateBonusChanged = NotificationFor<&IGeneralNotification::onUserStateBonusChanged>;
using Notification_onTimeButtonChanged = NotificationFor<&IGeneralNotification::onTimeButtonChanged>;
using Notification_onUpdateTutorial = NotificationFor<&IGeneralNotification::onUpdateTutorial>;
using Notification_onStoreItemsUpdated = NotificationFor<&IGeneralNotification::onStoreItemsUpdated>;
using Notification_onStoreItemsUpdateFailed = NotificationFor<&IGeneralNotification::onStoreItemsUpdateFailed>;
using Notification_onStoreItemsPurchaseStarted = NotificationFor<&IGeneralNotification::onStoreItemsPurchaseStarted>;
using Notification_onStoreItemsPurchaseCompleted =
    NotificationFor<&IGeneralNotification::onStoreItemsPurchaseCompleted>;
using Notification_onStoreItemsPurchaseFailed = NotificationFor<&IGeneralNotification::onStoreItemsPurchaseFailed>;
using Notification_onStoreItemsPurchaseRestored = NotificationFor<&IGeneralNotification::onStoreItemsPurchaseRestored>;
using Notification_onADsEnabled = NotificationFor<&IGeneralNotification::onADsEnabled>;
using Notification_onADsChangeAvailability = NotificationFor<&IGeneralNotification::onADsChangeAvailability>;
using Notification_onADsDid_StartSucceeded = NotificationFor<&IGeneralNotification::onADsDid_StartSucceeded>;
using Notification_onADsDid_Close = NotificationFor<&IGeneralNotification::onADsDid_Close>;
using Notification_onADsDid_EndFailed = NotificationFor<&IGeneralNotification::onADsDid_EndFailed>;
using Notification_onADsDid_EndSucceeded = NotificationFor<&IGeneralNotification::onADsDid_EndSucceeded>;
using Notification_onAvatarDownloaded = NotificationFor<&IGeneralNotification::onAvatarDownloaded>;
using Notification_onUpdateFriendList = NotificationFor<&IGeneralNotification::onUpdateFriendList>;
using Notification_onNetworkStatusChange = NotificationFor<&IGeneralNotification::onNetworkStatusChange>;
using Notification_onLevelPackChanged = NotificationFor<&IGeneralNotification::onLevelPackChanged>;
using Notification_onLoggedInByFacebook = NotificationFor<&IGeneralNotification::onLoggedInByFacebook>;
using Notification_onReward = NotificationFor<&IGeneralNotification::onReward>;
using Notification_onJewelProgressTimeChanged = NotificationFor<&IGeneralNotification::onJewelProgressTimeChanged>;
using Notification_onJewelStateChanged = NotificationFor<&IGeneralNotification::onJewelStateChanged>;
using Notification_onBadgeChange = NotificationFor<&IGeneralNotification::onBadgeChange>;
using Notification_onGamePaused = NotificationFor<&IGeneralNotification::onGamePaused>;
using Notification_onGameResumed = NotificationFor<&IGeneralNotification::onGameResumed>;
using Notification_onCRMClose = NotificationFor<&IGeneralNotification::onCRMClose>;
using Notification_onPushNotificationGranted = NotificationFor<&IGeneralNotification::onPushNotificationGranted>;
using Notification_onPushNotificationNotGranted = NotificationFor<&IGeneralNotification::onPushNotificationNotGranted>;
using Notification_onEngagementAccepted = NotificationFor<&IGeneralNotification::onEngagementAccepted>;
using Notification_onEngagementEnded = NotificationFor<&IGeneralNotification::onEngagementEnded>;
using Notification_onEngagementStarted = NotificationFor<&IGeneralNotification::onEngagementStarted>;
using Notification_onABTestEngagementReceived = NotificationFor<&IGeneralNotification::onABTestEngagementReceived>;
using Notification_onInitMain = NotificationFor<&IGeneralNotification::onInitMain>;
using Notification_onCacheHelper_Start = NotificationFor<&IGeneralNotification::onCacheHelper_Start>;
using Notification_onCacheHelper_Update = NotificationFor<&IGeneralNotification::onCacheHelper_Update>;
using Notification_onCacheHelper_End = NotificationFor<&IGeneralNotification::onCacheHelper_End>;
using Notification_onGameConfigChanged = NotificationFor<&IGeneralNotification::onGameConfigChanged>;
using Notification_onRedeemCouponSuccess = NotificationFor<&IGeneralNotification::onRedeemCouponSuccess>;
using Notification_onRedeemCouponFailed = NotificationFor<&IGeneralNotification::onRedeemCouponFailed>;
using Notification_onDisabledGUIIndicatorChanged =
    NotificationFor<&IGeneralNotification::onDisabledGUIIndicatorChanged>;
using Notification_onRetentionOffersChanged = NotificationFor<&IGeneralNotification::onRetentionOffersChanged>;
using Notification_onNotificationCollertorUpdate =
    NotificationFor<&IGeneralNotification::onNotificationCollertorUpdate>;
using Notification_onCRMChanged = NotificationFor<&IGeneralNotification::onCRMChanged>;

} // namespace game
