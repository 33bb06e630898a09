#pragma once

namespace engine {

/// Whether a sum of frame times has reached a deadline. Both come from floats, so a rounding error's worth short counts
/// as there: six frames of 1/60 s make 0.1 s.
constexpr bool hasReached(double elapsedSeconds, double deadlineSeconds)
{
    constexpr double kRelativeTolerance = 1.0e-6;
    return elapsedSeconds >= deadlineSeconds * (1.0 - kRelativeTolerance);
}

} // namespace engine
