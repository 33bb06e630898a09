/*
 * Checks that a passing assertion evaluates its condition just once, and that a failing one ends
 * the process, naming the place and the condition.
 */
#include "engine/base/Assert.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

static_assert(WREN_ASSERTS_ON, "the tests run under the sanitizers, where assertions are checked");

TEST(AssertTest, AFalseConditionStopsTheProgramWithItsTextAndPlace)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int evaluations = 0;
    WREN_ASSERT(++evaluations == 1);
    EXPECT_EQ(evaluations, 1);

    const int cells = 3;
    EXPECT_DEATH(WREN_ASSERT(cells > 4), "AssertTest.cpp:[0-9]+: assertion failed: cells > 4");
}

} // namespace
} // namespace engine
