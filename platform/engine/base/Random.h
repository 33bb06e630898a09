#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace engine {

/// The three sources of chance. Nothing else draws random numbers, so that tests can set them. Engine thread only.
class Random {
public:
    // The standard generator: the sequence of srand() and rand(), in a state that no library shares.
    static void seedStandard(unsigned seed);
    /// From 0 to 2^31 - 1.
    static int standard();

    // The shared Mersenne Twister.
    static std::mt19937& shared();
    /// One draw divided by 2^32: from 0 up to, but never, 1.
    static float unit();
    /// min + (max - min) * unit().
    static float realBetween(float min, float max);
    /// Both ends included.
    static int intBetween(int min, int max);

    /// A value from the system's random device, to seed a generator of the caller's own.
    static std::uint32_t deviceSeed();

    // For tests.
    /// Makes all three sources repeatable.
    static void setSeed(std::uint32_t seed);
    /// Takes the values of standard() from `source`; an empty function restores the generator.
    static void setStandardSource(std::function<int()> source);
};

} // namespace engine
