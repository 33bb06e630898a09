/*
 * Records what the game's notification bus delivers, so that a test can look at it afterwards. The
 * constructor registers the recorder as a listener, and every handler overridden here does the
 * same thing: it appends its event to one shared list. Which handler was called is not kept; of()
 * and count() sort the events by the type of the object instead. A test creates the recorder
 * before the action it watches, and may call clear() between two actions to count them apart.
 */
#pragma once

#include "core/events/NotificationHelper.h"

#include <vector>

namespace support {

/// Collects the events that the bus delivers while it lives, for tests to count and read by kind:
/// `events.of<Notification_onReward>()`. The kinds are in core/events/NotificationKinds.h.
class EventRecorder final : public game::IGeneralNotification {
public:
    // Events delivered before this point are not seen, so the recorder has to exist before the
    // code under test runs.
    EventRecorder() { game::NotificationHelper::getInstance()->registerNotification(this); }
    // The bus knows the recorder by its address, and a copy would not be registered. Deleting the
    // copy constructor also leaves the class without a move constructor.
    EventRecorder(const EventRecorder&) = delete;

    /// In the order of delivery.
    const std::vector<engine::RefPtr<game::Notification>>& all() const { return _events; }
    // Gives up the recorder's hold on the events, so pointers taken from of() earlier must not be
    // used after it. The registration stays, and later events are recorded as before.
    void clear() { _events.clear(); }

    /// As their kind, so that a test reads each only as what it carries.
    template <class Kind>
    std::vector<Kind*> of() const
    {
        // The pointers are borrowed from the list, which keeps the events alive. They come in the
        // order of delivery, so front() is the oldest of that kind.
        std::vector<Kind*> found;
        for (game::Notification* event : _events) {
            // The cast also accepts classes derived from Kind: asking for game::Notification
            // itself gives all recorded events. An event of another kind yields null and is left
            // out.
            if (auto* ofKind = dynamic_cast<Kind*>(event))
                found.push_back(ofKind);
        }
        return found;
    }

    template <class Kind>
    int count() const
    {
        // Goes through of(), so both agree on what belongs to a kind. With two rewards and one
        // pause recorded, counting the rewards gives 2; with none it gives 0.
        return static_cast<int>(of<Kind>().size());
    }

private:
    using Event = game::Notification;

    // The handlers are private because the bus calls them through the interface. An event whose
    // handler is not overridden here does not reach the list, so a handler added to the interface
    // needs its line here too.
    void onLoggedIn(Event* event) override { _events.push_back(event); }
    void onLoginError(Event* event) override { _events.push_back(event); }
    void onLoggedOut(Event* event) override { _events.push_back(event); }
    void onLoginCancel(Event* event) override { _events.push_back(event); }
    void onLoginRemoved(Event* event) override { _events.push_back(event); }
    void onSocialInviteDialogClosed(Event* event) override { _events.push_back(event); }
    void onUserStateTimeChanged(Event* event) override { _events.push_back(event); }
    void onUserStateLivesChanged(Event* event) override { _events.push_back(event); }
    void onUserStateLevelsChanged(Event* event) override { _events.push_back(event); }
    void onUserStateCurrencyChanged(Event* event) override { _events.push_back(event); }
    void onUserStateBonusChanged(Event* event) override { _events.push_back(event); }
    void onTimeButtonChanged(Event* event) override { _events.push_back(event); }
    void onUpdateTutorial(Event* event) override { _events.push_back(event); }
    void onStoreItemsUpdated(Event* event) override { _events.push_back(event); }
    void onStoreItemsUpdateFailed(Event* event) override { _events.push_back(event); }
    void onStoreItemsPurchaseStarted(Event* event) override { _events.push_back(event); }
    void onStoreItemsPurchaseCompleted(Event* event) override { _events.push_back(event); }
    void onStoreItemsPurchaseFailed(Event* event) override { _events.push_back(event); }
    void onStoreItemsPurchaseRestored(Event* event) override { _events.push_back(event); }
    void onADsEnabled(Event* event) override { _events.push_back(event); }
    void onADsChangeAvailability(Event* event) override { _events.push_back(event); }
    void onADsDid_StartSucceeded(Event* event) override { _events.push_back(event); }
    void onADsDid_Close(Event* event) override { _events.push_back(event); }
    void onADsDid_EndFailed(Event* event) override { _events.push_back(event); }
    void onADsDid_EndSucceeded(Event* event) override { _events.push_back(event); }
    void onAvatarDownloaded(Event* event) override { _events.push_back(event); }
    void onUpdateFriendList(Event* event) override { _events.push_back(event); }
    void onNetworkStatusChange(Event* event) override { _events.push_back(event); }
    void onLevelPackChanged(Event* event) override { _events.push_back(event); }
    void onLoggedInByFacebook(Event* event) override { _events.push_back(event); }
    // Arrives here for tests that ask for Notification_onReward: the handler stores the event as a
    // plain notification, and of() finds its kind again.
    void onReward(Event* event) override { _events.push_back(event); }
    void onJewelProgressTimeChanged(Event* event) override { _events.push_back(event); }
    void onJewelStateChanged(Event* event) override { _events.push_back(event); }
    void onBadgeChange(Event* event) override { _events.push_back(event); }
    void onMailClaimAnswered(Event* event) override { _events.push_back(event); }
    // Pausing and resuming share the list with everything else, so all() also shows what was
    // delivered between the two.
    void onGamePaused(Event* event) override { _events.push_back(event); }
    void onGameResumed(Event* event) override { _events.push_back(event); }
    void onCRMClose(Event* event) override { _events.push_back(event); }
    void onPushNotificationGranted(Event* event) override { _events.push_back(event); }
    void onPushNotificationNotGranted(Event* event) override { _events.push_back(event); }
    void onEngagementAccepted(Event* event) override { _events.push_back(event); }
    void onEngagementEnded(Event* event) override { _events.push_back(event); }
    void onEngagementStarted(Event* event) override { _events.push_back(event); }
    void onABTestEngagementReceived(Event* event) override { _events.push_back(event); }
    void onInitMain(Event* event) override { _events.push_back(event); }
    void onCacheHelper_Start(Event* event) override { _events.push_back(event); }
    void onCacheHelper_Update(Event* event) override { _events.push_back(event); }
    void onCacheHelper_End(Event* event) override { _events.push_back(event); }
    void onGameConfigChanged(Event* event) override { _events.push_back(event); }
    void onRedeemCouponSuccess(Event* event) override { _events.push_back(event); }
    void onRedeemCouponFailed(Event* event) override { _events.push_back(event); }
    void onDisabledGUIIndicatorChanged(Event* event) override { _events.push_back(event); }
    void onRetentionOffersChanged(Event* event) override { _events.push_back(event); }
    // The spelling has to match the interface, since override makes any other name a compile
    // error.
    void onNotificationCollertorUpdate(Event* event) override { _events.push_back(event); }
    void onCRMChanged(Event* event) override { _events.push_back(event); }

    // Counted references keep each event alive after the bus has let go of it, so tests can still
    // read what it carries. The list grows until clear() or the end of the recorder.
    std::vector<engine::RefPtr<game::Notification>> _events;
};

} // namespace support
