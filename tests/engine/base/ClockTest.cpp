/*
 * Checks the clock's switch from system time to a time set by hand, and its conversions between
 * UTC and local time.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

// 28 March 2026, 12:00 UTC; Prague's clocks go forward in the night that follows.
constexpr std::time_t kNoon = 1774699200;

TEST(WallClockTest, FollowsTheSystemUntilItIsSet)
{
    const std::time_t before = std::time(nullptr);
    EXPECT_GE(Clock::now(), before);

    Clock::set(kNoon);
    Clock::advance(1500ms);
    // Once set, the clock moves only by what it is advanced: 1.5 seconds show as one whole second
    // here and as 1500 milliseconds below.
    EXPECT_EQ(Clock::now(), kNoon + 1);
    EXPECT_EQ(Clock::nowMilliseconds(), kNoon * 1000 + 1500);
}

TEST(WallClockTest, LocalDaysFollowDaylightSaving)
{
    Clock::setTimeZone("Europe/Prague");
    std::tm local = Clock::toLocal(kNoon);
    EXPECT_EQ(local.tm_hour, 13);
    EXPECT_EQ(Clock::toUtc(kNoon).tm_hour, 12);

    // 13:00 is 12:00 UTC today but 11:00 UTC tomorrow, so the same local hour comes 23 hours
    // later.
    ++local.tm_mday;
    EXPECT_EQ(std::chrono::seconds(Clock::fromLocal(local) - kNoon), 23h);
}

} // namespace
} // namespace engine
