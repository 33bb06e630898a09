/*
 * Stores the time of last use for each cool-down and derives the rest: a reward is available once
 * _now reaches that time plus the configured length. init copies the lengths before it loads the
 * times, as loading already needs them; the tick then moves _now and announces changes through
 * updateItem. startCoolDown writes all the times together with the flag that tells a first run
 * from a later one.
 */
#include "rules/time/Manager_Timer.h"

#include "core/CMain.h"
#include "core/constants/LocalNotifications.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/io/UserDefault.h"
#include "engine/scene/Director.h"
#include "rules/QuietHours.h"
#include "rules/RuleAccess.h"
#include "rules/time/TimeUtils.h"

namespace game {

using namespace engine;

namespace {

constexpr const char* kInitializedKey = "Manager_Timer_Initialized";
constexpr const char* kTickKey = "Manager_Timer";
constexpr float kTickSeconds = 1.0f;

struct CoolDownRow {
    const char* lastUseKey = nullptr;
    int S_CFG_TIMES::*length = nullptr;
    /// Null when no notification tells of the end.
    const char* notificationText = nullptr;
    int notificationTag = 0;
};

/// In the order of E_TIME_LIMIT_ITEM.
constexpr std::array<CoolDownRow, 4> kCoolDowns{{
    {"Manager_Timer_LastLifeAds", &S_CFG_TIMES::RefillLifeAds, "Notifications.ID_TXT_NOTIFY_ADS_LIFE",
     C_LOCAL_NOTIFY_LIFE_ADS},
    {"Manager_Timer_LastLifeFriend", &S_CFG_TIMES::RefillLifeFriend},
    {"Manager_Timer_LastTurnAds", &S_CFG_TIMES::RefillTurnAds, "Notifications.ID_TXT_NOTIFY_ADS_MOVE",
     C_LOCAL_NOTIFY_TURN_ADS},
    {"Manager_Timer_LastTokenAds", &S_CFG_TIMES::FreeTokenMagicBox, "Notifications.ID_TXT_NOTIFY_ADS_TOKEN",
     C_LOCAL_NOTIFY_TOKEN_ADS},
}};

// The enum value counted from eLifeFromAds indexes both kCoolDowns and _coolDowns, so the two
// arrays must keep the same order; at() throws for an item outside them.
std::size_t indexOf(E_TIME_LIMIT_ITEM item)
{
    return static_cast<std::size_t>(toInt(item) - toInt(E_TIME_LIMIT_ITEM::eLifeFromAds));
}

const CoolDownRow& rowOf(E_TIME_LIMIT_ITEM item)
{
    return kCoolDowns.at(indexOf(item));
}

void scheduleEndNotification(const CoolDownRow& row, int length)
{
    if (!row.notificationText || length == 0)
        return;
    PlatformUtils::unscheduleLocalNotificationsWithTag(row.notificationTag);
    PlatformUtils::scheduleLocalNotification(delayPastQuietHours(length), CMain::getTranslation(row.notificationText),
                                             row.notificationTag);
}

} // namespace

Manager_Timer::Manager_Timer() : _now(Clock::now()) {}

Manager_Timer::~Manager_Timer()
{
    Director::getInstance()->getScheduler()->unscheduleAll(this);
}

void Manager_Timer::init()
{
    _times = gameConfig().getCFGTimes();
    deserializeFromDisk();
    Director::getInstance()->getScheduler()->schedule([this](float dt) { onUpdate(dt); }, this, kTickSeconds, kTickKey);
    // Until here _now dates from the constructor; ticking at once brings it up to date and
    // announces what has become available since.
    onUpdate(0.0f);
}

void Manager_Timer::onUpdate(float)
{
    _now = Clock::now();
    for (S_TIME_LIMIT_ITEM& coolDown : _coolDowns)
        updateItem(coolDown, isAvailable(coolDown.item));
}

void Manager_Timer::deserializeFromDisk()
{
    UserDefault* store = UserDefault::getInstance();
    const bool isFirstRun = !store->getBoolForKey(kInitializedKey);
    bool reworked = false;
    for (S_TIME_LIMIT_ITEM& coolDown : _coolDowns) {
        coolDown.lastUse =
            CMain::getTimeFromUserDefault(store, rowOf(coolDown.item).lastUseKey, /*nowWhenMissing=*/true);
        // Taking off the length makes the end fall on the time read: with a length of 600 and a
        // time of 1000, the last use becomes 400 and the end 1000.
        if (isFirstRun)
            coolDown.lastUse -= getLength(coolDown.item);
        else
            reworked |= reworkEndSetAhead(coolDown);
        // Set directly rather than through updateItem, so the loaded state is the starting point
        // and is not announced as a change.
        coolDown.available = isAvailable(coolDown.item);
    }
    if (isFirstRun || reworked)
        serializeToDisk();
}

bool Manager_Timer::reworkEndSetAhead(S_TIME_LIMIT_ITEM& coolDown) const
{
    const CoolDownRow& row = rowOf(coolDown.item);
    const std::time_t now = Clock::now();
    const std::chrono::seconds length(getLength(coolDown.item));
    const std::time_t end = coolDown.lastUse + length.count();
    if (!liesBeyondItsWait(end, length, now))
        return false;
    logSetByAClockAhead(format("The cool-down \"%s\"", row.lastUseKey), end, length, now);
    // With a length of 600, a last use at 5000 and the clock at 1000, the end at 5600 would be
    // 4600 seconds off; it moves to 1600, and a notification set for the old end is replaced.
    coolDown.lastUse = now;
    scheduleEndNotification(row, getLength(coolDown.item));
    return true;
}

void Manager_Timer::serializeToDisk() const
{
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey(kInitializedKey, true);
    for (const S_TIME_LIMIT_ITEM& coolDown : _coolDowns)
        store->setStringForKey(rowOf(coolDown.item).lastUseKey, PlatformUtils::convertTimeToString(coolDown.lastUse));
}

void Manager_Timer::reset()
{
    // The stored times stay. The flag takes effect at the next deserializeFromDisk, which has to
    // come before another serializeToDisk, since that sets it again.
    UserDefault::getInstance()->setBoolForKey(kInitializedKey, false);
}

bool Manager_Timer::isAvailable(Item item) const
{
    return _now >= getEndTime(item);
}

std::time_t Manager_Timer::getEndTime(Item item) const
{
    return _coolDowns.at(indexOf(item)).lastUse + getLength(item);
}

void Manager_Timer::startCoolDown(Item item)
{
    S_TIME_LIMIT_ITEM& coolDown = _coolDowns.at(indexOf(item));
    // Set before updateItem announces the change, so that a listener asking getEndTime already
    // gets the new end.
    coolDown.lastUse = _now;
    updateItem(coolDown, /*available=*/false);
    serializeToDisk();
    scheduleEndNotification(rowOf(item), getLength(item));
}

void Manager_Timer::updateItem(S_TIME_LIMIT_ITEM& coolDown, bool available)
{
    // The tick comes through here every second for each cool-down; without this test each pass
    // would be announced.
    if (coolDown.available == available)
        return;
    coolDown.available = available;
    NotificationHelper::getInstance()->onTimeButtonChanged(coolDown.item);
}

int Manager_Timer::getLength(Item item) const
{
    return _times.*rowOf(item).length;
}

} // namespace game
