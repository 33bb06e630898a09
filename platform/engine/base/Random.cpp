/*
 * Draws random numbers from three sources that one lazily made object holds: the C library's
 * generator, a Mersenne Twister and the system's device. The first and last can be overridden,
 * while the twister is reseeded in place.
 */
#include "engine/base/Random.h"

#include "engine/base/Singleton.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

struct Sources : Singleton<Sources> {
    Sources() { initstate_r(/*seed=*/1, standardState, sizeof standardState, &standard); }

    // 128 bytes select the generator that rand() uses.
    alignas(std::int32_t) char standardState[128] = {};
    // Must be zeroed before initstate_r() gets it; member initialisers run ahead of the
    // constructor's body.
    random_data standard{};
    std::function<int()> standardOverride;

    std::random_device device;
    std::optional<std::mt19937> deviceOverride;
    // Declared after `device`, which has to exist to give the seed.
    std::mt19937 shared{device()};
};

Sources& sources()
{
    return *Sources::getInstance();
}

} // namespace

void Random::seedStandard(unsigned seed)
{
    srandom_r(seed, &sources().standard);
}

int Random::standard()
{
    if (sources().standardOverride)
        return sources().standardOverride();
    std::int32_t value = 0;
    random_r(&sources().standard, &value);
    return value;
}

std::mt19937& Random::shared()
{
    return sources().shared;
}

float Random::unit()
{
    // The highest draws round up to 2^32 as a float.
    return std::min(static_cast<float>(shared()()) * 0x1p-32f, std::nextafter(1.0f, 0.0f));
}

float Random::realBetween(float min, float max)
{
    return min + (max - min) * unit();
}

int Random::intBetween(int min, int max)
{
    // The distribution needs min <= max; a reversed range, or one of a single value, gives `min`
    // without a draw.
    return min < max ? std::uniform_int_distribution(min, max)(shared()) : min;
}

std::uint32_t Random::deviceSeed()
{
    auto& repeatable = sources().deviceOverride;
    return repeatable ? (*repeatable)() : sources().device();
}

void Random::setSeed(std::uint32_t seed)
{
    seedStandard(seed);
    shared().seed(seed);
    // The complement keeps this twister from repeating the sequence of shared(), which gets the
    // plain seed.
    sources().deviceOverride.emplace(~seed);
}

void Random::setStandardSource(std::function<int()> source)
{
    sources().standardOverride = std::move(source);
}

} // namespace engine
