#pragma once

namespace game {

inline constexpr int kHoursPerDay = 24;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = kHoursPerDay * kSecondsPerHour;

/// The last second of the year 9999, in seconds since 1970: a stored time beyond it, or before 1970, is damage. No
/// clock or timer of the game comes near it, and its text is the last with a year of four digits.
inline constexpr long long kLastStoredTime = 253'402'300'799;

} // namespace game
