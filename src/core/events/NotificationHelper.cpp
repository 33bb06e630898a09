/*
 * Queues events and hands them to the registered observers from a per-frame update. Each public
 * on...() method wraps its arguments in the event kind of the same name and puts it in one of two
 * queues through post() or postStartUp(). Later update() picks a queue, drain() takes its events
 * out one by one, and deliver() offers each to every observer. Handlers run inside that loop and
 * may post, register, unregister or even delete the bus, and much of the order of steps below
 * exists to allow this.
 */
#include "core/events/NotificationHelper.h"

#include "core/events/MagicBoxReward.h"
#include "core/events/NotificationKinds.h"
#include "engine/base/Assert.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

/// After every other per-frame update, so that what they post is delivered in the same frame.
constexpr int kUpdatePriority = 1000;

/// Like the other singletons the bus is not destroyed at exit, when observers may still unregister.
RefPtr<NotificationHelper>& currentBus()
{
    // The pointer inside is null before the first getInstance() and after deleteSingleton(), so
    // callers have to check it.
    static auto* const bus = new RefPtr<NotificationHelper>();
    return *bus;
}

// True if the event's class is one of the given kinds. A null event matches none, since a
// dynamic_cast of null gives null.
template <class... Kinds>
bool isOneOf(const Notification* event)
{
    return (dynamic_cast<const Kinds*>(event) || ...);
}

// Takes the message by value, so that the caller's own keeps its parameters.
S_ENGAGEMENT_MESSAGE withoutParameters(S_ENGAGEMENT_MESSAGE message)
{
    message.parameters.clear();
    return message;
}

} // namespace

NotifyObject::~NotifyObject()
{
    // Asks currentBus() and not getInstance(), which would create a bus only to leave it.
    if (NotificationHelper* bus = currentBus())
        bus->unregisterNotification(this);
}

// Creates the bus if there is none yet. After deleteSingleton() the observer is not known to the
// next bus until this is called again.
void BusSubscription::listen()
{
    NotificationHelper::getInstance()->registerNotification(_observer);
}

void BusSubscription::reset()
{
    if (NotificationHelper* bus = currentBus())
        bus->unregisterNotification(_observer);
}

NotificationHelper::NotificationHelper()
{
    // The callback holds a bare pointer to the bus, and the same pointer is the key under which
    // deleteSingleton() cancels it.
    Director::getInstance()->getScheduler()->scheduleUpdate([this](float) { update(); }, this, kUpdatePriority);
}

NotificationHelper* NotificationHelper::getInstance()
{
    if (!currentBus())
        currentBus() = makeRef<NotificationHelper>();
    return currentBus();
}

void NotificationHelper::deleteSingleton()
{
    // The shared pointer is emptied first, so that a getInstance() from here on makes a new bus
    // and does not return the one being taken down. The local reference keeps the old one alive to
    // the end of this function.
    const RefPtr<NotificationHelper> bus = std::exchange(currentBus(), nullptr);
    if (!bus)
        return;
    // Must come before the last reference goes, or the scheduler would call into a destroyed bus.
    Director::getInstance()->getScheduler()->unscheduleUpdate(bus.get());
    // Emptying these also ends a delivery that is under way.
    bus->_generalQueue.clear();
    bus->_startUpQueue.clear();
    // The loop in deliver() compares its index with the current size, so with no observers left it
    // stops after the handler that called this.
    bus->_observers.clear();
}

void NotificationHelper::registerNotification(NotifyObject* observer)
{
    // Null and observers already listed are ignored. One that left and registers again goes to the
    // end of the order.
    if (observer && std::ranges::find(_observers, observer) == _observers.end())
        _observers.push_back(observer);
}

void NotificationHelper::unregisterNotification(NotifyObject* observer)
{
    // Erasing during a delivery would shift the later observers under the loop's index. With A, B
    // and C, if A left at index 0, B would move to 0 and index 1 would give C, so B would miss the
    // event. A null keeps the places, and notify() skips it.
    if (_delivering)
        std::ranges::replace(_observers, observer, nullptr);
    else
        std::erase(_observers, observer);
}

// Lets handlers of the four engagement events share one way to read the message, without naming
// the kind. Any other event, or null, fails the assertion.
S_ENGAGEMENT_MESSAGE NotificationHelper::getEngagementFromNotify(Notification* event)
{
    WREN_ASSERT((isOneOf<Notification_onEngagementAccepted, Notification_onEngagementEnded,
                         Notification_onEngagementStarted, Notification_onABTestEngagementReceived>(event)));
    return S_ENGAGEMENT_MESSAGE::fromPayload(event->payload.asValueMap());
}

void NotificationHelper::update()
{
    // A handler may call deleteSingleton().
    const RefPtr<NotificationHelper> keepAlive = this;
    // One update drains one queue only. If start-up events are waiting, the general queue waits
    // for a later frame even when it is no longer held.
    if (!_startUpQueue.empty())
        drain(_startUpQueue);
    else if (!_holdGeneralQueue)
        drain(_generalQueue);
}

void NotificationHelper::drain(Queue& queue)
{
    // Events that handlers add to this queue are delivered in the same call, so a handler must not
    // answer an event by always posting the same kind again.
    while (!queue.empty()) {
        // The event is taken out before its delivery, because a handler may add to the queue or
        // clear it through deleteSingleton(). The local reference keeps the event alive meanwhile.
        const RefPtr<Notification> event = std::move(queue.front());
        queue.pop_front();
        deliver(*event);
    }
}

void NotificationHelper::deliver(Notification& event)
{
    // While this is set, unregisterNotification() leaves nulls in place of erasing.
    _delivering = true;
    // By index, because a handler may register further observers, which get this event too.
    for (std::size_t i = 0; i < _observers.size(); ++i) // NOLINT(modernize-loop-convert)
        event.notify(_observers[i]);
    _delivering = false;
    // Removes the places emptied during the delivery; the others keep their order.
    std::erase(_observers, nullptr);
}

template <class Kind, class... Payload>
requires std::constructible_from<Kind, const Payload&...>
void NotificationHelper::post(const Payload&... payload)
{
    // The payload is converted now, so the caller's arguments need not outlive the call. Equal
    // events are not merged: two posts give two deliveries.
    _generalQueue.push_back(makeRef<Kind>(payload...));
}

template <class Kind, class... Payload>
requires std::constructible_from<Kind, const Payload&...>
void NotificationHelper::postStartUp(bool hold, const Payload&... payload)
{
    // Takes effect at the time of posting and not of delivery; update() still lets the queued
    // start-up events go first.
    _holdGeneralQueue = hold;
    _startUpQueue.push_back(makeRef<Kind>(payload...));
}

void NotificationHelper::onLoggedIn(E_LOGIN_TYPE type)
{
    post<Notification_onLoggedIn>(type);
}

void NotificationHelper::onLoginError(E_LOGIN_TYPE, const std::string&, long code)
{
    // Only the code travels. The kind accepts exactly an int, hence the explicit cast from long.
    post<Notification_onLoginError>(static_cast<int>(code));
}

void NotificationHelper::onLoggedOut(E_LOGIN_TYPE type)
{
    post<Notification_onLoggedOut>(type);
}

void NotificationHelper::onLoginCancel(E_LOGIN_TYPE type)
{
    post<Notification_onLoginCancel>(type);
}

void NotificationHelper::onLoginRemoved(E_LOGIN_TYPE type)
{
    post<Notification_onLoginRemoved>(type);
}

void NotificationHelper::onSocialInviteDialogClosed()
{
    post<Notification_onSocialInviteDialogClosed>();
}

void NotificationHelper::onUserStateTimeChanged()
{
    post<Notification_onUserStateTimeChanged>();
}

void NotificationHelper::onUserStateLivesChanged()
{
    post<Notification_onUserStateLivesChanged>();
}

void NotificationHelper::onUserStateLevelsChanged()
{
    post<Notification_onUserStateLevelsChanged>();
}

void NotificationHelper::onUserStateCurrencyChanged()
{
    post<Notification_onUserStateCurrencyChanged>();
}

void NotificationHelper::onUserStateBonusChanged(E_BONUS_TYPE bonus)
{
    post<Notification_onUserStateBonusChanged>(bonus);
}

void NotificationHelper::onTimeButtonChanged(E_TIME_LIMIT_ITEM item)
{
    post<Notification_onTimeButtonChanged>(item);
}

void NotificationHelper::onUpdateTutorial()
{
    post<Notification_onUpdateTutorial>();
}

void NotificationHelper::onStoreItemsUpdated()
{
    post<Notification_onStoreItemsUpdated>();
}

void NotificationHelper::onStoreItemsUpdateFailed()
{
    post<Notification_onStoreItemsUpdateFailed>();
}

void NotificationHelper::onStoreItemsPurchaseStarted(const std::string& productId)
{
    post<Notification_onStoreItemsPurchaseStarted>(productId);
}

void NotificationHelper::onStoreItemsPurchaseCompleted(const std::string& productId)
{
    post<Notification_onStoreItemsPurchaseCompleted>(productId);
}

void NotificationHelper::onStoreItemsPurchaseFailed(const std::string& productId, E_STORE_ERROR_CODE code)
{
    post<Notification_onStoreItemsPurchaseFailed>(PurchaseFailure{productId, code});
}

void NotificationHelper::onStoreItemsPurchaseRestored(const std::string& productId)
{
    post<Notification_onStoreItemsPurchaseRestored>(productId);
}

void NotificationHelper::onADsEnabled()
{
    post<Notification_onADsEnabled>();
}

void NotificationHelper::onADsChangeAvailability()
{
    post<Notification_onADsChangeAvailability>();
}

void NotificationHelper::onADsDid_StartSucceeded()
{
    post<Notification_onADsDid_StartSucceeded>();
}

void NotificationHelper::onADsDid_Close()
{
    post<Notification_onADsDid_Close>();
}

void NotificationHelper::onADsDid_EndFailed()
{
    post<Notification_onADsDid_EndFailed>();
}

void NotificationHelper::onADsDid_EndSucceeded()
{
    post<Notification_onADsDid_EndSucceeded>();
}

void NotificationHelper::onAvatarDownloaded(const std::string& userId)
{
    post<Notification_onAvatarDownloaded>(userId);
}

void NotificationHelper::onUpdateFriendList()
{
    post<Notification_onUpdateFriendList>();
}

void NotificationHelper::onNetworkStatusChange()
{
    post<Notification_onNetworkStatusChange>();
}

void NotificationHelper::onLevelPackChanged()
{
    post<Notification_onLevelPackChanged>();
}

void NotificationHelper::onLoggedInByFacebook()
{
    post<Notification_onLoggedInByFacebook>();
}

void NotificationHelper::onReward(const S_MAGIC_BOX_REWARD& reward)
{
    post<Notification_onReward>(RewardNotice{reward.type, reward.amount});
}

void NotificationHelper::onJewelProgressTimeChanged(int jewelId)
{
    post<Notification_onJewelProgressTimeChanged>(jewelId);
}

void NotificationHelper::onJewelStateChanged(int jewelId, E_JEWEL_UPGRADE_STATE oldState,
                                             E_JEWEL_UPGRADE_STATE newState)
{
    post<Notification_onJewelStateChanged>(JewelStateChange{jewelId, oldState, newState});
}

void NotificationHelper::onBadgeChange(E_BADGE_TYPE badge)
{
    post<Notification_onBadgeChange>(badge);
}

void NotificationHelper::onMailClaimAnswered(const MailClaimAnswer& answer)
{
    post<Notification_onMailClaimAnswered>(answer);
}

void NotificationHelper::onGamePaused()
{
    post<Notification_onGamePaused>();
}

void NotificationHelper::onGameResumed()
{
    post<Notification_onGameResumed>();
}

void NotificationHelper::onCRMClose()
{
    post<Notification_onCRMClose>();
}

void NotificationHelper::onPushNotificationGranted()
{
    post<Notification_onPushNotificationGranted>();
}

void NotificationHelper::onPushNotificationNotGranted()
{
    post<Notification_onPushNotificationNotGranted>();
}

void NotificationHelper::onEngagementAccepted(const S_ENGAGEMENT_MESSAGE& message)
{
    post<Notification_onEngagementAccepted>(withoutParameters(message));
}

void NotificationHelper::onEngagementEnded(const S_ENGAGEMENT_MESSAGE& message)
{
    post<Notification_onEngagementEnded>(withoutParameters(message));
}

void NotificationHelper::onEngagementStarted(const S_ENGAGEMENT_MESSAGE& message)
{
    post<Notification_onEngagementStarted>(withoutParameters(message));
}

void NotificationHelper::onABTestEngagementReceived(const S_ENGAGEMENT_MESSAGE& message)
{
    // Passes the message whole, unlike the three engagement events above.
    post<Notification_onABTestEngagementReceived>(message);
}

void NotificationHelper::onInitMain()
{
    // Holds the general queue again even if an earlier preloading had released it.
    postStartUp<Notification_onInitMain>(/*hold=*/true);
}

void NotificationHelper::onCacheHelper_Start()
{
    postStartUp<Notification_onCacheHelper_Start>(/*hold=*/true);
}

void NotificationHelper::onCacheHelper_Update(float progress)
{
    postStartUp<Notification_onCacheHelper_Update>(/*hold=*/true, progress);
}

void NotificationHelper::onCacheHelper_End()
{
    // Releases the general queue, but this event itself waits in the start-up queue. The next
    // update() delivers it, and the general events follow in the update after that, provided no
    // new start-up event has come.
    postStartUp<Notification_onCacheHelper_End>(/*hold=*/false);
}

void NotificationHelper::onGameConfigChanged()
{
    post<Notification_onGameConfigChanged>();
}

void NotificationHelper::onRedeemCouponSuccess()
{
    post<Notification_onRedeemCouponSuccess>();
}

void NotificationHelper::onRedeemCouponFailed(bool networkError)
{
    post<Notification_onRedeemCouponFailed>(networkError);
}

void NotificationHelper::onDisabledGUIIndicatorChanged(E_DISABLED_GUI_INDICATOR_TYPE type,
                                                       E_DISABLED_GUI_INDICATOR_STATE state, std::time_t timeEnd)
{
    post<Notification_onDisabledGUIIndicatorChanged>(DisabledIndicatorChange{type, state, timeEnd});
}

void NotificationHelper::onRetentionOffersChanged()
{
    post<Notification_onRetentionOffersChanged>();
}

void NotificationHelper::onNotificationCollertorUpdate()
{
    post<Notification_onNotificationCollertorUpdate>();
}

void NotificationHelper::onCRMChanged()
{
    post<Notification_onCRMChanged>();
}

} // namespace game
