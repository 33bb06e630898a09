/*
 * Checks that seeding makes the random sources repeatable, and that the standard generator gives
 * the numbers of rand from a state of its own.
 */
#include "engine/base/Random.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RandomTest, TheStandardGeneratorMatchesRandWithoutSharingItsState)
{
    Random::seedStandard(42);
    std::srand(42);
    // The draws alternate, so if the two shared one state, each would skip numbers and the
    // sequences would part.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Random::standard(), std::rand());
}

TEST(RandomTest, OneSeedRepeatsAllThreeSources)
{
    const auto draws = [](std::uint32_t seed) {
        Random::setSeed(seed);
        // Braces evaluate their elements from left to right, so the sources are drawn from in the
        // same order each time.
        return std::tuple{Random::standard(), Random::unit(), Random::deviceSeed()};
    };
    const auto [standard, shared, device] = draws(1);
    EXPECT_EQ(draws(1), std::tuple(standard, shared, device));

    const auto [otherStandard, otherShared, otherDevice] = draws(2);
    EXPECT_NE(standard, otherStandard);
    EXPECT_NE(shared, otherShared);
    EXPECT_NE(device, otherDevice);
}

} // namespace
} // namespace engine
