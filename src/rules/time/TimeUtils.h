#pragma once

#include <chrono>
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

// Times that a clock ahead of the right one set. A time that a rule keeps for later lies no further ahead of now
// than the longest wait that could have led to it; one beyond that was set while the clock ran ahead, and the rule
// works it out again from now, or it would wait for as long as the clock was ahead.
bool liesBeyondItsWait(std::time_t time, std::chrono::seconds longestWait, std::time_t now);
/// Tells in one line that `what`, due at `time`, is worked out again from now.
void logSetByAClockAhead(const std::string& what, std::time_t time, std::chrono::seconds longestWait, std::time_t now);

} // namespace game
