/*
 * Draws random numbers from a range, brings values into one by clamping or wrapping, and
 * classifies board cells counted from 0.
 */
#include "core/utils/MathUtils.h"

#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

namespace {

constexpr float kDistinctDraws = 2147483648.0f;

bool isAtEitherEnd(int index, int count)
{
    return index == 0 || index == count - 1;
}

} // namespace

float MathUtils::getRandomFloat(float min, float max)
{
    // Drawn before the equality test, so each call uses up exactly one random number.
    const auto draw = static_cast<float>(engine::Random::standard());
    if (min == max)
        return min;

    // The highest draws round up to the end of the range.
    const float value = draw / (kDistinctDraws / (max - min)) + min;
    // The nearest float to `max` on the side of `min`, which also serves a reversed range.
    const float last = std::nextafter(max, min);
    return min < max ? std::min(value, last) : std::max(value, last);
}

unsigned MathUtils::getRandomUint(unsigned min, unsigned max)
{
    const auto draw = static_cast<unsigned>(engine::Random::standard());
    // The full unsigned range wraps to 0, which must not become a divisor. For 3 to 7 the count is
    // 5, and a draw of 12 gives 3 + 2 = 5.
    const unsigned count = max - min + 1;
    return min + (count == 0 ? draw : draw % count);
}

unsigned MathUtils::fitUint32ToRange(unsigned value, unsigned min, unsigned max)
{
    return std::max(std::min(value, max), min);
}

unsigned MathUtils::getUintOverfow(int value, unsigned max)
{
    const std::int64_t count = std::int64_t{max} + 1;
    // The remainder of a negative value is negative, hence the added `count`: with `max` 4, -1
    // becomes 4.
    return static_cast<unsigned>((value % count + count) % count);
}

bool MathUtils::isInBounds(int x, int y, int width, int height)
{
    return x >= 0 && x < width && y >= 0 && y < height;
}

bool MathUtils::isEdgeCoord(int x, int y, int width, int height)
{
    return isAtEitherEnd(x, width) || isAtEitherEnd(y, height);
}

bool MathUtils::isCornerCoord(int x, int y, int width, int height)
{
    return isAtEitherEnd(x, width) && isAtEitherEnd(y, height);
}

} // namespace game
