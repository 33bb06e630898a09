#pragma once

#include "core/events/Notification.h"

namespace game {

/// An observer of the event bus: it overrides the handlers of the events it cares about, registers with
/// NotificationHelper, and must unregister itself before it is destroyed.
///
/// The comment beside a handler names its payload. Numbers, enumerations and texts are read with
/// `event->as<T>()`, the records of EventPayloads.h with `T::from(event)`.
class IGeneralNotification : public NotifyObject {
public:
    // Signing in with the social network.
    virtual void onLoggedIn(Notification*) {}     // E_LOGIN_TYPE
    virtual void onLoginError(Notification*) {}   // int: the error code
    virtual void onLoggedOut(Notification*) {}    // E_LOGIN_TYPE
    virtual void onLoginCancel(Notification*) {}  // E_LOGIN_TYPE
    virtual void onLoginRemoved(Notification*) {} // E_LOGIN_TYPE
    virtual void onSocialInviteDialogClosed(Notification*) {}

    // The player's profile.
    virtual void onUserStateTimeChanged(Notification*) {}
    virtual void onUserStateLivesChanged(Notification*) {}
    virtual void onUserStateLevelsChanged(Notification*) {}
    virtual void onUserStateCurrencyChanged(Notification*) {}
    virtual void onUserStateBonusChanged(Notification*) {} // E_BONUS_TYPE
    virtual void onTimeButtonChanged(Notification*) {}     // E_TIME_LIMIT_ITEM
    virtual void onUpdateTutorial(Notification*) {}

    // The store.
    virtual void onStoreItemsUpdated(Notification*) {}
    virtual void onStoreItemsUpdateFailed(Notification*) {}
    virtual void onStoreItemsPurchaseStarted(Notification*) {}   // string: the product id
    virtual void onStoreItemsPurchaseCompleted(Notification*) {} // string: the product id
    virtual void onStoreItemsPurchaseFailed(Notification*) {}    // PurchaseFailure
    virtual void onStoreItemsPurchaseRestored(Notification*) {}  // string: the product id

    // Video ads.
    virtual void onADsEnabled(Notification*) {}
    virtual void onADsChangeAvailability(Notification*) {}
    virtual void onADsDid_StartSucceeded(Notification*) {}
    virtual void onADsDid_Close(Notification*) {}
    virtual void onADsDid_EndFailed(Notification*) {}
    virtual void onADsDid_EndSucceeded(Notification*) {}

    // Friends, downloads and the backend.
    virtual void onAvatarDownloaded(Notification*) {} // string: the user id
    virtual void onUpdateFriendList(Notification*) {}
    virtual void onNetworkStatusChange(Notification*) {}
    virtual void onLevelPackChanged(Notification*) {}
    virtual void onLoggedInByFacebook(Notification*) {}

    // Rewards, jewels and badges.
    virtual void onReward(Notification*) {}                   // RewardNotice
    virtual void onJewelProgressTimeChanged(Notification*) {} // int: the jewel id
    virtual void onJewelStateChanged(Notification*) {}        // JewelStateChange
    virtual void onBadgeChange(Notification*) {}              // E_BADGE_TYPE

    // The level screen.
    virtual void onGamePaused(Notification*) {}
    virtual void onGameResumed(Notification*) {}

    // Customer support, push and marketing messages.
    virtual void onCRMClose(Notification*) {}
    virtual void onPushNotificationGranted(Notification*) {}
    virtual void onPushNotificationNotGranted(Notification*) {}
    virtual void onEngagementAccepted(Notification*) {}       // S_ENGAGEMENT_MESSAGE
    virtual void onEngagementEnded(Notification*) {}          // S_ENGAGEMENT_MESSAGE
    virtual void onEngagementStarted(Notification*) {}        // S_ENGAGEMENT_MESSAGE
    virtual void onABTestEngagementReceived(Notification*) {} // S_ENGAGEMENT_MESSAGE

    // Start-up and preloading.
    virtual void onInitMain(Notification*) {}
    virtual void onCacheHelper_Start(Notification*) {}
    virtual void onCacheHelper_Update(Notification*) {} // float: the progress, 0 to 1
    virtual void onCacheHelper_End(Notification*) {}

    // Everything else.
    virtual void onGameConfigChanged(Notification*) {}
    virtual void onRedeemCouponSuccess(Notification*) {}
    virtual void onRedeemCouponFailed(Notification*) {}          // bool: the call itself failed
    virtual void onDisabledGUIIndicatorChanged(Notification*) {} // DisabledIndicatorChange
    virtual void onRetentionOffersChanged(Notification*) {}
    virtual void onNotificationCollertorUpdate(Notification*) {}
    virtual void onCRMChanged(Notification*) {}
};

} // namespace game
