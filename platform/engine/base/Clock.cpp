/*
 * Derives every reading from one microsecond count, which is either the system clock or a stopped
 * time held in an atomic, and wraps the C calendar functions.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;

// The lowest value serves as the mark because 0 is a valid time, the epoch itself.
constexpr std::int64_t kFollowsTheSystem = std::numeric_limits<std::int64_t>::min();
std::atomic<std::int64_t> stoppedAtMicroseconds = kFollowsTheSystem;

microseconds sinceEpoch()
{
    // Loaded once into a local, so the value tested is the value returned even if another thread
    // sets the clock in between.
    if (const std::int64_t stoppedAt = stoppedAtMicroseconds; stoppedAt != kFollowsTheSystem)
        return microseconds(stoppedAt);
    return duration_cast<microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

} // namespace

std::time_t Clock::now()
{
    return duration_cast<std::chrono::seconds>(sinceEpoch()).count();
}

std::int64_t Clock::nowMilliseconds()
{
    return duration_cast<std::chrono::milliseconds>(sinceEpoch()).count();
}

std::int64_t Clock::nowMicroseconds()
{
    return sinceEpoch().count();
}

std::tm Clock::toLocal(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::tm Clock::toUtc(std::time_t time)
{
    std::tm utc{};
    gmtime_r(&time, &utc);
    return utc;
}

std::time_t Clock::fromLocal(std::tm local)
{
    constexpr int kUnknown = -1;
    // A negative value makes mktime() decide whether daylight saving applies.
    local.tm_isdst = kUnknown;
    return std::mktime(&local);
}

void Clock::set(std::time_t time)
{
    stoppedAtMicroseconds = microseconds(std::chrono::seconds(time)).count();
}

void Clock::advance(microseconds duration)
{
    // On a running clock this also stops it, at the present time plus the duration.
    stoppedAtMicroseconds = (sinceEpoch() + duration).count();
}

void Clock::setTimeZone(const std::string& zone)
{
    setenv("TZ", zone.c_str(), /*replace=*/1);
    tzset();
}

} // namespace engine
