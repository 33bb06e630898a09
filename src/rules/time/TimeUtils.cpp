#include "rules/time/TimeUtils.h"

#include "core/CMain.h"
#include "core/device/PlatformUtils.h"
#include "engine/base/Clock.h"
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

} // namespace game
