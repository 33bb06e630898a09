/*
 * Grows lives back from one stored stamp: the time since it, divided by the interval, gives the
 * lives earned, and the remainder is carried into the new stamp. The tick and direct grants both
 * credit through addLifeInternal, which moves the stamp, saves and renews the notification.
 * Whether an unforced check does anything depends on _recharging, which updateScheduler derives
 * from the missing lives. init reads the interval and the maximum that the rest relies on.
 */
#include "rules/time/Manager_Life.h"

#include "core/constants/LocalNotifications.h"
#include "core/device/PlatformUtils.h"
#include "core/events/NotificationHelper.h"
#include "core/sound/Manager_Sound.h"
#include "core/text/GameText.h"
#include "core/utils/GlobalMethods.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"
#include "rules/QuietHours.h"
#include "rules/RuleAccess.h"
#include "rules/events/Manager_NightlyLevel.h"
#include "rules/time/TimeUtils.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr const char* kTickKey = "Manager_Life";
constexpr float kTickSeconds = 1.0f;
constexpr long kFullInterval = 0;

/// Negative when the device's clock was set back.
long getSecondsSinceStamp()
{
    return Clock::now() - userData().getTimeLastLife();
}

void restartClock()
{
    userData().setTimeLastLife(Clock::now());
}

} // namespace

Manager_Life::Manager_Life()
{
    NotificationHelper::getInstance()->registerNotification(this);
}

Manager_Life::~Manager_Life()
{
    Director::getInstance()->getScheduler()->unscheduleAll(this);
}

void Manager_Life::init()
{
    _interval = gameConfig().getCFGTimes().LiveReplenishSeconds;
    _maxLives = gameConfig().getCFGExchangeAndCurrency().LivesMax;
    // Forced, since _recharging starts false and checkTime would otherwise return before crediting
    // the time away.
    checkTime(/*force=*/true);
    updateScheduler();
    Director::getInstance()->getScheduler()->schedule([this](float dt) { onUpdate(dt); }, this, kTickSeconds, kTickKey);
}

void Manager_Life::removeLife()
{
    if (Manager_NightlyLevel::getInstance()->getIsNightlyLevelActive())
        return;
    // Tested before the life is drained: while the lives are full the stamp may be old, and
    // counting from it would give the lost life straight back. With others already missing, the
    // running interval goes on.
    if (getMissingLives() <= 0)
        restartClock();
    if (userData().getLives() > 0)
        userData().drainLives(1);
    updateLocalNotifications();
}

void Manager_Life::addLife(int count)
{
    // A grant that leaves lives missing keeps the progress toward the next one: 400 seconds into
    // an interval, the stamp is again set to 400 seconds ago. A negative elapsed time counts as
    // none.
    addLifeInternal(count, count >= getMissingLives() ? 0 : std::max(getSecondsSinceStamp(), 0L));
}

void Manager_Life::addLifeInternal(int count, long carriedSeconds)
{
    if (const int added = std::min(count, getMissingLives()); added != 0) {
        userData().addLives(added);
        updateTime(getMissingLives() > 0 ? carriedSeconds : _interval);
        saveUserData(/*upload=*/false);
        Manager_Sound::getInstance()->soundPlay(E_SOUND_TYPE::eLifeGained);
    }
    updateLocalNotifications();
}

void Manager_Life::onUpdate(float)
{
    checkTime(/*force=*/false);
}

void Manager_Life::checkTime(bool force)
{
    if (!_recharging && !force)
        return;

    const long elapsed = getSecondsSinceStamp();
    if (elapsed < 0) {
        // The next life would come more than an interval from now.
        logSetByAClockAhead("The life clock's stamp", userData().getTimeLastLife(), std::chrono::seconds(0),
                            Clock::now());
        updateString(kFullInterval);
        restartClock();
        saveUserData(/*upload=*/false);
    } else if (_interval <= 0) {
        // This case has to come before creditEarnedLives, which divides by the interval.
        updateString(kFullInterval);
    } else if (elapsed < _interval) {
        updateString(_interval - elapsed);
    } else {
        creditEarnedLives(elapsed);
    }
    NotificationHelper::getInstance()->onUserStateTimeChanged();
}

void Manager_Life::creditEarnedLives(long elapsed)
{
    // With an interval of 1800 and 4000 seconds elapsed, 2 lives are earned and 400 seconds
    // carried, so the countdown shows 1400 if more are missing. The cap is applied before the
    // cast, so a very old stamp cannot overflow the int.
    const int earned = static_cast<int>(std::min<long>(elapsed / _interval, _maxLives));
    const long rest = elapsed % _interval;
    updateString(earned >= getMissingLives() ? kFullInterval : _interval - rest);
    addLifeInternal(earned, rest);
}

void Manager_Life::updateTime(long carriedSeconds)
{
    userData().setTimeLastLife(Clock::now() - std::min(static_cast<long>(_interval) * _maxLives, carriedSeconds));
}

void Manager_Life::updateScheduler()
{
    // Only the flag changes: the one-second tick stays scheduled, and checkTime returns early
    // while the flag is false.
    _recharging = getMissingLives() > 0;
    if (_recharging)
        return;
    // The profile fills the lives of a new player by itself, after their notification was scheduled.
    updateLocalNotifications();
    updateString(kFullInterval);
    NotificationHelper::getInstance()->onUserStateTimeChanged();
}

void Manager_Life::updateLocalNotifications()
{
    PlatformUtils::unscheduleLocalNotificationsWithTag(C_LOCAL_NOTIFY_LIFE);
    if (getMissingLives() <= 0 || _interval <= 0)
        return;
    if (getSecondsSinceStamp() < 0)
        restartClock();

    // With 3 lives missing, an interval of 1800 and 400 seconds elapsed, this gives 5000.
    const long untilFull = static_cast<long>(getMissingLives()) * _interval - getSecondsSinceStamp();
    PlatformUtils::scheduleLocalNotification(delayPastQuietHours(static_cast<int>(untilFull)),
                                             GameText::getTranslation("Notifications.ID_TXT_NOTIFY_FULL_HP"),
                                             C_LOCAL_NOTIFY_LIFE);
}

void Manager_Life::updateString(long seconds)
{
    // A real remainder is at least 1 second in both checkTime and creditEarnedLives, so 0 is free
    // to mean a full interval.
    const int shown = seconds == kFullInterval ? _interval : static_cast<int>(seconds);
    _countdownText = GlobalMethods::formatTimeRemaining(shown, "00:00", /*twoDigits=*/true);
}

int Manager_Life::getMissingLives() const
{
    return _maxLives - userData().getLives();
}

} // namespace game
