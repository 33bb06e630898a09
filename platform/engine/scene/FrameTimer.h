#pragma once

#include <chrono>
#include <mutex>
#include <optional>

namespace engine {

/// Measures the time between frames, leaving out the time for which it was stopped. Any thread may call it.
class FrameTimer {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    void stop(TimePoint now);
    void start(TimePoint now);
    bool isRunning() const;

    /// The running time since the previous call; 0 the first time, and while stopped.
    float takeSeconds(TimePoint now);

private:
    mutable std::mutex _mutex;
    std::optional<TimePoint> _lastFrame;
    std::optional<TimePoint> _stoppedAt;
};

} // namespace engine
