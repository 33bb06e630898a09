#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace game {

/// The game's own part of a frame, in seconds: the actions and timers, then the walk through the scene. The batches
/// are sent to the driver afterwards, outside that count; `whole` is the frame from its start until the driver has
/// finished the picture.
struct FrameTime {
    double steps = 0.0;
    double walk = 0.0;
    double whole = 0.0;

    double total() const { return steps + walk; }
};

/// Runs one frame of a sixtieth of a second, drawn, and waits for the picture.
FrameTime runGameFrame();

/// The size of the desktop game's window, in pixels.
engine::Size desktopFrameSize();

/// The smallest value that at least that share of the values does not exceed (the nearest rank); 0 without values.
double percentile(std::vector<double> values, double share);

} // namespace game
