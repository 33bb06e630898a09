#pragma once

#include <cstdint>
#include <ctime>

namespace game {

/// Times that the profile and the backend keep in 32 bits. They hold a time's low 32 bits, which wrap on 2038-01-19,
/// so a stored time reads back as the time nearest to now that has those bits. 0 is no time, both ways.
namespace stored32 {

/// The stored form of a time.
std::int32_t fromTime(std::time_t time);
/// The time nearest to `near` whose low 32 bits are `stored`.
std::time_t toTime(std::int32_t stored, std::time_t near);
/// Whether the time stored as `a` comes before the one stored as `b`, for two times within 68 years of each other.
bool isEarlier(std::int32_t a, std::int32_t b);

} // namespace stored32
} // namespace game
