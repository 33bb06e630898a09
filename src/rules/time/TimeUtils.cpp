/*
 * Finds the next full hour by the local clock, keeps times as text in the user defaults, and
 * recognises times that lie too far ahead of now.
 */
#include "rules/time/TimeUtils.h"

#include "core/CMain.h"
#include "core/device/PlatformUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/UserDefault.h"

namespace game {

using namespace engine;

std::time_t getNextMidnight(std::time_t time)
{
    return getNextFullHour(time, 0);
}

std::time_t getNextFullHour(std::time_t time, int hour)
{
    std::tm local = Clock::toLocal(time);
    // An hour that has already begun counts as passed: at 08:00:00, hour 8 gives tomorrow's. Hour
    // 0 has begun at every time of day, so getNextMidnight() moves on a day even at midnight
    // itself.
    if (local.tm_hour >= hour)
        ++local.tm_mday;
    local.tm_hour = hour;
    local.tm_min = 0;
    local.tm_sec = 0;
    return Clock::fromLocal(local);
}

std::time_t loadStoredTime(const std::string& key)
{
    return CMain::getTimeFromUserDefault(UserDefault::getInstance(), key, /*nowWhenMissing=*/false);
}

void storeTime(const std::string& key, std::time_t time)
{
    UserDefault::getInstance()->setStringForKey(key, PlatformUtils::convertTimeToString(time));
}

bool liesBeyondItsWait(std::time_t time, std::chrono::seconds longestWait, std::time_t now)
{
    // A time exactly at the bound is accepted: with a wait of 3600 s, 3600 s ahead gives false and
    // 3601 s true.
    return time - now > longestWait.count();
}

void logSetByAClockAhead(const std::string& what, std::time_t time, std::chrono::seconds longestWait, std::time_t now)
{
    log("%s at %s lies %lld s ahead of now, more than its longest wait of %lld s: the clock ran ahead when it was set, "
        "so it is "
        "worked out again from now",
        what.c_str(), PlatformUtils::convertTimeToString(time).c_str(), static_cast<long long>(time - now),
        static_cast<long long>(longestWait.count()));
}

} // namespace game
