#pragma once

namespace game {

inline constexpr int kHoursPerDay = 24;
inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = kHoursPerDay * kSecondsPerHour;

} // namespace game
