/*
 * Checks that times squeezed into 32 bits survive the wrap after January 2038. Storing keeps the
 * low 32 bits, and reading picks the full time nearest to a given now, so the tests read each time
 * back from up to 60 years either side.
 */
#include "core/utils/StoredTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace game {
namespace {

constexpr std::time_t kYear = std::time_t{365} * 24 * 3600;
constexpr std::time_t kLastBefore2038 = INT_MAX;
/// 2040-06-01 12:00:00 UTC.
constexpr std::time_t kIn2040 = 2'222'164'800;
// Two times this far apart share their low bits. Half of it is about 68 years, so the 60 year
// offsets below still have one nearest answer.
constexpr std::time_t kWrap = std::time_t{1} << 32;

TEST(StoredTimeTest, ATimeReadsBackAsTheNearestToNowWithItsLowBits)
{
    // kWrap itself is left out: its low bits are 0, which stands for no time.
    const std::time_t times[] = {1'579'089'600, kLastBefore2038, kLastBefore2038 + 1, kIn2040, kWrap - 1, kWrap + 5};
    const std::time_t readAfter[] = {10, -10, 30 * kYear, -30 * kYear, 60 * kYear, -60 * kYear};
    for (const std::time_t time : times) {
        for (const std::time_t after : readAfter) {
            SCOPED_TRACE(testing::Message() << time << " read " << after << " s later");
            EXPECT_EQ(stored32::toTime(stored32::fromTime(time), time + after), time);
        }
    }
    EXPECT_EQ(stored32::fromTime(kIn2040), static_cast<std::int32_t>(kIn2040 - kWrap));
    EXPECT_EQ(stored32::fromTime(1'579'089'600), 1'579'089'600);
    EXPECT_EQ(stored32::toTime(0, kIn2040), 0) << "0 is no time";
    // What a profile of an earlier year holds reads as it always did.
    EXPECT_EQ(stored32::toTime(-5, 1'579'089'600), -5);
}

TEST(StoredTimeTest, TheEarlierOfTwoStoredTimesHoldsAcrossTheWrap)
{
    // The 2040 time is stored as a negative number, so a plain comparison would put it before
    // 2020. The order holds as long as the two times lie less than 2^31 seconds apart.
    const struct {
        std::time_t a, b;
        bool earlier;
    } cases[] = {
        {1000, 2000, true},
        {2000, 1000, false},
        {1000, 1000, false},
        {kLastBefore2038, kLastBefore2038 + 1, true},
        {kLastBefore2038 + 1, kLastBefore2038, false},
        {1'579'089'600, kIn2040, true},
        {kIn2040, 1'579'089'600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " and " << c.b);
        EXPECT_EQ(stored32::isEarlier(stored32::fromTime(c.a), stored32::fromTime(c.b)), c.earlier);
    }
}

} // namespace
} // namespace game
