/*
 * Pushes a delay that ends in the night on to the next 08:00 local time.
 */
#include "rules/QuietHours.h"

#include "core/constants/TimeUnits.h"
#include "engine/base/Clock.h"

namespace game {
namespace {

constexpr int kFirstQuietHour = 22;
constexpr int kWakingHour = 8;

} // namespace

int delayPastQuietHours(int delay)
{
    const std::tm due = engine::Clock::toLocal(engine::Clock::now() + delay);
    if (due.tm_hour >= kWakingHour && due.tm_hour < kFirstQuietHour)
        return delay;
    // Due at 23:30, (24 + 8 - 23) % 24 gives 9 hours, less 30 minutes. At 03:15, 29 % 24 gives 5
    // hours, less 15 minutes.
    const int hoursUntilMorning = (kHoursPerDay + kWakingHour - due.tm_hour) % kHoursPerDay;
    return delay + hoursUntilMorning * kSecondsPerHour - due.tm_min * kSecondsPerMinute;
}

} // namespace game
