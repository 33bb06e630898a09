#pragma once

#include <ctime>
#include <string>

namespace game {

// The local calendar.
std::time_t getNextMidnight(std::time_t time);
/// The first time after `time` at which the local clock shows this full hour.
std::time_t getNextFullHour(std::time_t time, int hour);

// Times in the key-value settings. A missing or damaged one reads as 0.
std::time_t loadStoredTime(const std::string& key);
void storeTime(const std::string& key, std::time_t time);

} // namespace game
