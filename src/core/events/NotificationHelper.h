#pragma once

#include "core/events/EventPayloads.h"
#include "core/events/IGeneralNotification.h"
#include "engine/base/Ref.h"

#include <concepts>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

namespace game {

struct S_MAGIC_BOX_REWARD;

/// The event bus. Posting only queues an event; once a frame the queued events go to every observer in the order of
/// registration.
///
/// The start-up and preloading events have a queue of their own, which always goes first. All other events are held
/// back from launch until the preloading has ended.
class NotificationHelper final : public engine::Ref {
public:
    static NotificationHelper* getInstance();
    /// Drops the bus with its observers and undelivered events; the next getInstance() makes a new one.
    static void deleteSingleton();

    // Observers. Both may be called from a handler, and a repeated call has no effect.
    void registerNotification(NotifyObject* observer);
    void unregisterNotification(NotifyObject* observer);

    static S_ENGAGEMENT_MESSAGE getEngagementFromNotify(Notification* event);

    // Signing in with the social network.
    void onLoggedIn(E_LOGIN_TYPE type);
    void onLoginError(E_LOGIN_TYPE type, const std::string& message, long code);
    void onLoggedOut(E_LOGIN_TYPE type);
    void onLoginCancel(E_LOGIN_TYPE type);
    void onLoginRemoved(E_LOGIN_TYPE type);
    void onSocialInviteDialogClosed();

    // The player's profile.
    void onUserStateTimeChanged();
    void onUserStateLivesChanged();
    void onUserStateLevelsChanged();
    void onUserStateCurrencyChanged();
    void onUserStateBonusChanged(E_BONUS_TYPE bonus);
    void onTimeButtonChanged(E_TIME_LIMIT_ITEM item);
    void onUpdateTutorial();

    // The store.
    void onStoreItemsUpdated();
    void onStoreItemsUpdateFailed();
    void onStoreItemsPurchaseStarted(const std::string& productId);
    void onStoreItemsPurchaseCompleted(const std::string& productId);
    void onStoreItemsPurchaseFailed(const std::string& productId, E_STORE_ERROR_CODE code);
    void onStoreItemsPurchaseRestored(const std::string& productId);

    // Video ads.
    void onADsEnabled();
    void onADsChangeAvailability();
    void onADsDid_StartSucceeded();
    void onADsDid_Close();
    void onADsDid_EndFailed();
    void onADsDid_EndSucceeded();

    // Friends, downloads and the backend.
    void onAvatarDownloaded(const std::string& userId);
    void onUpdateFriendList();
    void onNetworkStatusChange();
    void onLevelPackChanged();
    void onLoggedInByFacebook();

    // Rewards, jewels and badges.
    void onReward(const S_MAGIC_BOX_REWARD& reward);
    void onJewelProgressTimeChanged(int jewelId);
    void onJewelStateChanged(int jewelId, E_JEWEL_UPGRADE_STATE oldState, E_JEWEL_UPGRADE_STATE newState);
    void onBadgeChange(E_BADGE_TYPE badge);
    void onMailClaimAnswered(const MailClaimAnswer& answer);

    // The level screen.
    void onGamePaused();
    void onGameResumed();

    // Customer support, push and marketing messages.
    void onCRMClose();
    void onPushNotificationGranted();
    void onPushNotificationNotGranted();
    void onEngagementAccepted(const S_ENGAGEMENT_MESSAGE& message);
    void onEngagementEnded(const S_ENGAGEMENT_MESSAGE& message);
    void onEngagementStarted(const S_ENGAGEMENT_MESSAGE& message);
    void onABTestEngagementReceived(const S_ENGAGEMENT_MESSAGE& message);

    // Start-up and preloading.
    void onInitMain();
    void onCacheHelper_Start();
    void onCacheHelper_Update(float progress);
    void onCacheHelper_End();

    // Everything else.
    void onGameConfigChanged();
    void onRedeemCouponSuccess();
    void onRedeemCouponFailed(bool networkError);
    void onDisabledGUIIndicatorChanged(E_DISABLED_GUI_INDICATOR_TYPE type, E_DISABLED_GUI_INDICATOR_STATE state,
                                       std::time_t timeEnd);
    void onRetentionOffersChanged();
    void onNotificationCollertorUpdate();
    void onCRMChanged();

private:
    using Queue = std::deque<engine::RefPtr<Notification>>;

    template <class T, class... Args>
    friend engine::RefPtr<T> engine::makeRef(Args&&...);
    NotificationHelper();

    // Each kind names the type of its payload (NotificationKinds.h), and a post that gives another does not build.
    template <class Kind, class... Payload>
    requires std::constructible_from<Kind, const Payload&...>
    void post(const Payload&... payload);
    template <class Kind, class... Payload>
    requires std::constructible_from<Kind, const Payload&...>
    void postStartUp(bool hold, const Payload&... payload);

    void update();
    void drain(Queue& queue);
    void deliver(Notification& event);

    /// An observer that leaves during a delivery is set to null until the delivery is over.
    std::vector<NotifyObject*> _observers;
    Queue _generalQueue;
    Queue _startUpQueue;
    bool _holdGeneralQueue = true;
    bool _delivering = false;
};

} // namespace game
