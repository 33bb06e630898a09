/*
 * Hands out the seconds between frames, with a stop kept as a time and deducted by start().
 */
#include "engine/scene/FrameTimer.h"

#include <algorithm>

namespace engine {

void FrameTimer::stop(TimePoint now)
{
    const std::lock_guard lock(_mutex);
    if (!_stoppedAt)
        _stoppedAt = now;
}

void FrameTimer::start(TimePoint now)
{
    const std::lock_guard lock(_mutex);
    // With the last frame at 10 s, a stop at 12 and a start at 15, the mark moves to 13, so a take
    // at 16 returns 3.
    if (_stoppedAt && _lastFrame)
        *_lastFrame += now - *_stoppedAt;
    _stoppedAt.reset();
}

bool FrameTimer::isRunning() const
{
    const std::lock_guard lock(_mutex);
    return !_stoppedAt;
}

float FrameTimer::takeSeconds(TimePoint now)
{
    const std::lock_guard lock(_mutex);
    if (_stoppedAt)
        return 0.0f;
    const std::chrono::duration<float> elapsed = now - _lastFrame.value_or(now);
    _lastFrame = now;
    return std::max(0.0f, elapsed.count());
}

} // namespace engine
