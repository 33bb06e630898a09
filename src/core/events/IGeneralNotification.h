#pragma once

#include "core/events/Notification.h"

namespace game {

/// An observer of the event bus: it overrides the handlers of the events it cares about and registers with
/// NotificationHelper, which forgets it when it is destroyed.
///
/// Each handler's event kind, with the type of what it carries, is in NotificationKinds.h; a handler reads the
/// payload through its kind, as in `Notification_onLoginError::read(event)`.
class IGeneralNotification : public NotifyObject {
public:
    // Signing in with the social network.
    virtual void onLoggedIn(Notification*) {}
    virtual void onLoginError(Notification*) {}
    virtual void onLoggedOut(Notification*) {}
    virtual void onLoginCancel(Notification*) {}
    virtual void onLoginRemoved(Notification*) {}
    virtual void onSocialInviteDialogClosed(Notification*) {}
    virtual void onUserStateTimeChanged(Notification*) {}
    virtual void onUserStateLivesChanged(Notification*) {}
    virtual void onUserStateLevelsChanged(Notification*) {}
    virtual void onUserStateCurrencyChanged(Notification*) {}
    virtual void onUserStateBonusChanged(Notification*) {}
    virtual void onTimeButtonChanged(Notification*) {}
    virtual void onUpdateTutorial(Notification*) {}
    virtual void onStoreItemsUpdated(Notification*) {}
    virtual void onStoreItemsUpdateFailed(Notification*) {}
    virtual void onStoreItemsPurchaseStarted(Notification*) {}
    virtual void onStoreItemsPurchaseCompleted(Notification*) {}
    virtual void onStoreItemsPurchaseFailed(Notification*) {}
    virtual void onStoreItemsPurchaseRestored(Notification*) {}

    // Video ads.
    virtual void onADsEnabled(Notification*) {}
    virtual void onADsChangeAvailability(Notification*) {}
    virtual void onADsDid_StartSucceeded(Notification*) {}
    virtual void onADsDid_Close(Notification*) {}
    virtual void onADsDid_EndFailed(Notification*) {}
    virtual void onADsDid_EndSucceeded(Notification*) {}
    virtual void onAvatarDownloaded(Notification*) {}
    virtual void onUpdateFriendList(Notification*) {}
    virtual void onNetworkStatusChange(Notification*) {}
    virtual void onLevelPackChanged(Notification*) {}
    virtual void onLoggedInByFacebook(Notification*) {}
    virtual void onReward(Notification*) {}
    virtual void onJewelProgressTimeChanged(Notification*) {}
    virtual void onJewelStateChanged(Notification*) {}
    virtual void onBadgeChange(Notification*) {}
    virtual void onMailClaimAnswered(Notification*) {}

    // The level screen.
    virtual void onGamePaused(Notification*) {}
    virtual void onGameResumed(Notification*) {}
    virtual void onCRMClose(Notification*) {}
    virtual void onPushNotificationGranted(Notification*) {}
    virtual void onPushNotificationNotGranted(Notification*) {}
    virtual void onEngagementAccepted(Notification*) {}
    virtual void onEngagementEnded(Notification*) {}
    virtual void onEngagementStarted(Notification*) {}
    virtual void onABTestEngagementReceived(Notification*) {}

    // Start-up and preloading.
    virtual void onInitMain(Notification*) {}
    virtual void onCacheHelper_Start(Notification*) {}
    virtual void onCacheHelper_Update(Notification*) {}
    virtual void onCacheHelper_End(Notification*) {}
    virtual void onGameConfigChanged(Notification*) {}
    virtual void onRedeemCouponSuccess(Notification*) {}
    virtual void onRedeemCouponFailed(Notification*) {}
    virtual void onDisabledGUIIndicatorChanged(Notification*) {}
    virtual void onRetentionOffersChanged(Notification*) {}
    virtual void onNotificationCollertorUpdate(Notification*) {}
    virtual void onCRMChanged(Notification*) {}
};

} // namespace game
