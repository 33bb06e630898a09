/*
 * Decides which gifts are due, announces the coming ones and pays out those claimed. Due times
 * count from the first start in the user data, so init() settles that time before it calls
 * reloadOffers(). Claimed ids are kept in the profile and drop out of both the notifications and
 * the active list.
 */
#include "rules/offers/Logic_RetentionOffers.h"

#include "core/constants/LocalNotifications.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/base/Clock.h"
#include "online/NetworkHandler.h"
#include "rules/LogicManager.h"
#include "rules/QuietHours.h"
#include "rules/RuleAccess.h"
#include "rules/economy/Logic_Currency.h"
#include "rules/time/TimeUtils.h"

namespace game {

using namespace engine;

namespace {

bool isOnOffer(const S_CFG_RETENTION_OFFER& offer)
{
    return offer.enabled && !userData().retentionOffers.contains(offer.id);
}

// With a first start at 1000 and a delay of 3600 seconds, the offer is due at 4600.
std::time_t getDueTime(const S_CFG_RETENTION_OFFER& offer)
{
    return userData().getTimeInitialRun() + offer.secondsFromFirstStart;
}

} // namespace

Logic_RetentionOffers::Logic_RetentionOffers()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

void Logic_RetentionOffers::init()
{
    const std::time_t now = Clock::now();
    const std::time_t firstRun = userData().getTimeInitialRun();
    // An offer falls due its delay after the first start, so a first start ahead of now puts each off beyond it.
    const bool setAhead = liesBeyondItsWait(firstRun, std::chrono::seconds(0), now);
    if (setAhead)
        logSetByAClockAhead("The first start that the retention offers count from", firstRun, {}, now);
    if (firstRun == 0 || setAhead) {
        userData().setTimeInitialRun(now);
        saveUserData(/*upload=*/false);
    }
    reloadOffers(now);
}

void Logic_RetentionOffers::reloadOffers(std::time_t time)
{
    const ValueMap openShop = {{C_LOCAL_NOTIFY_ACTION_KEY, Value(C_LOCAL_NOTIFY_ACTION_OPEN_SHOP)}};
    if (time == 0)
        time = Clock::now();

    for (const S_CFG_RETENTION_OFFER& offer : gameConfig().getRetentionOffers()) {
        const int tag = GlobalMethods::createLocalNotificationId(C_LOCAL_NOTIFY_RETENTION, offer.id);
        // Cancels before the check below, so a claimed or disabled offer loses its notification
        // and one still to come is not announced twice.
        PlatformUtils::unscheduleLocalNotificationsWithTag(tag);
        // An offer due exactly at `time` is skipped here and already counts as active in
        // getActiveOffers().
        if (!isOnOffer(offer) || getDueTime(offer) <= time)
            continue;
        const int delay = delayPastQuietHours(static_cast<int>(getDueTime(offer) - time));
        PlatformUtils::scheduleLocalNotification(delay, GameText::getTranslation(offer.textKey), tag, openShop);
    }
    updateOfferCount();
}

void Logic_RetentionOffers::onRetentionOffersChanged(Notification*)
{
    // The 0 makes reloadOffers() use the current time; the event itself is not read.
    reloadOffers(0);
}

std::vector<S_CFG_RETENTION_OFFER> Logic_RetentionOffers::getActiveOffers() const
{
    const std::time_t now = Clock::now();
    std::vector<S_CFG_RETENTION_OFFER> offers = gameConfig().getRetentionOffers();
    std::erase_if(offers, [now](const auto& offer) { return !isOnOffer(offer) || now < getDueTime(offer); });
    return offers;
}

// Stores a snapshot, so it has to run again after a change to the claims.
void Logic_RetentionOffers::updateOfferCount()
{
    userData().setDiscountCount(static_cast<int>(getActiveOffers().size()));
}

bool Logic_RetentionOffers::claimOffer(const S_CFG_RETENTION_OFFER& offer)
{
    // Checked before the id is recorded, so that an offer which cannot be paid is not marked as
    // claimed.
    if (!isBetween(offer.rewardType, E_CURRENCY_TYPE::eHard, E_CURRENCY_TYPE::eRare))
        return false;
    // insert() reports false for an id already in the set, which stops a second payout. The claim
    // must be in the set before currencyAdd() below, which saves it.
    if (!userData().retentionOffers.insert(offer.id).second)
        return false;

    NetworkHandler::getInstance()->mergeRetentionOffer(offer.id);
    // This saves the claim along with the reward.
    LogicManager::getInstance()->currency->currencyAdd(offer.rewardAmount, offer.rewardType);
    updateOfferCount();
    return true;
}

} // namespace game
