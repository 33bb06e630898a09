/*
 * Delays that would end between 22:00 and 08:00 local time are expected to end at 08:00 instead.
 */
#include "rules/QuietHours.h"

#include "support/EngineTest.h"

namespace game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using namespace support;
using namespace testing;

using QuietHoursTest = EngineTest;

TEST_F(QuietHoursTest, ANotificationDueAtNightWaitsUntilEightInLocalTime)
{
    // From the midnight before the test starts.
    const struct {
        std::chrono::seconds due;
        std::chrono::seconds fires;
    } cases[] = {
        {21h + 59min + 59s, 21h + 59min + 59s}, {22h, 32h},         {23h + 10min + 20s, 32h + 20s}, {24h, 32h},
        {29h + 30min + 20s, 32h + 20s},         {31h + 59min, 32h}, {32h + 1min, 32h + 1min},
    };
    setTimeZone("Europe/Prague");
    constexpr auto kNow = 13h;
    // The function works in seconds from now, the table in hours from midnight: 22h goes in as 9
    // hours, 32400, and must return as 19 hours, 68400.
    for (const auto& c : cases)
        EXPECT_EQ(delayPastQuietHours(static_cast<int>((c.due - kNow).count())), (c.fires - kNow).count());
}

} // namespace
} // namespace game
