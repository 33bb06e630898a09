// The local backend keeps the earliest of the starts that the devices of an account send, as their low 32 bits.

#include "core/utils/StoredTime.h"
#include "server/CloudScript.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Value;
using engine::ValueMap;

constexpr std::time_t kIn2026 = 1'798'600'000;
// Above 2,147,483,647, the largest signed 32-bit number, so its low 32 bits are sent as the
// negative int -2,072,802,496.
constexpr std::time_t kIn2040 = 2'222'164'800;

Value sentTime(std::time_t time)
{
    return ValueMap{{"Int32", Value(static_cast<int>(stored32::fromTime(time)))}};
}

TEST(LocalBackendTimesTest, TheEarliestStartIsKeptAcrossTheWrapOf2038)
{
    // Compared as plain signed ints, the start in 2040 would be negative and pass for earlier than
    // the one in 2026. The last two cases fail for such a comparison, whichever start arrives
    // first.
    const struct {
        std::time_t first, second, kept;
    } cases[] = {
        {kIn2040 + 100, kIn2040, kIn2040},
        {kIn2040, kIn2040 + 100, kIn2040},
        {kIn2026, kIn2040, kIn2026},
        {kIn2040, kIn2026, kIn2026},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        server::Account player;
        server::Accounts accounts;
        // Both uploads go to the same account, so the second meets what the first one stored.
        for (const std::time_t time : {c.first, c.second}) {
            const ValueMap upload{{"PlayerSince", sentTime(time)}, {"TimeInitialRun", sentTime(time)}};
            ASSERT_TRUE(server::runCloudScript("updateDiff", upload, player, accounts));
        }
        for (const char* key : {"PlayerSince", "TimeInitialRun"})
            EXPECT_EQ(player.profile[key], sentTime(c.kept)) << key;
    }
}

} // namespace
} // namespace game
