#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace engine {

/// The wall clock and the local calendar. Nothing else reads the time of day, so that tests can set it.
class Clock {
public:
    // The time since the epoch.
    static std::time_t now();
    static std::int64_t nowMilliseconds();
    static std::int64_t nowMicroseconds();

    // The calendar.
    static std::tm toLocal(std::time_t time);
    static std::tm toUtc(std::time_t time);
    /// Fields beyond their range carry over, and daylight saving is worked out from the date.
    static std::time_t fromLocal(std::tm local);

    // For tests.
    /// Stops the clock at this time; from then on only advance() moves it.
    static void set(std::time_t time);
    static void advance(std::chrono::microseconds duration);
    /// Takes a name such as "Europe/Prague".
    static void setTimeZone(const std::string& zone);
};

} // namespace engine
