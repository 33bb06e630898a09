/*
 * Cuts times down to their low 32 bits, restores them around a reference time, and compares two
 * stored values by wrapped subtraction.
 */
#include "core/utils/StoredTime.h"

#include <array>
#include <cstdlib>

namespace game::stored32 {

namespace {

constexpr std::int64_t kWrap = std::int64_t{1} << 32;

} // namespace

std::int32_t fromTime(std::time_t time)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(time));
}

std::time_t toTime(std::int32_t stored, std::time_t near)
{
    if (stored == 0)
        return 0;
    // With near = 2^32 + 10 and stored = -6, this gives 2^33 - 6; the candidate one wrap lower,
    // 2^32 - 6, is only 16 away and wins.
    const std::int64_t sameWrap = (near - (near & (kWrap - 1))) + static_cast<std::uint32_t>(stored);
    const std::array candidates{sameWrap - kWrap, sameWrap, sameWrap + kWrap};
    std::int64_t nearest = sameWrap;
    for (const std::int64_t candidate : candidates) {
        if (std::llabs(candidate - near) < std::llabs(nearest - near))
            nearest = candidate;
    }
    return nearest;
}

bool isEarlier(std::int32_t a, std::int32_t b)
{
    // Unsigned subtraction wraps instead of overflowing: 2147483647 against -2147483648 gives -1,
    // so the first is earlier.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)) < 0;
}

} // namespace game::stored32
