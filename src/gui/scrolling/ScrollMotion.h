#pragma once

#include "core/enums/LayoutEnums.h"
#include "engine/base/Geometry.h"

#include <cmath>

namespace engine {
class Node;
}

/// The feel that all scrolling containers share. Speeds are points per frame, however long the frame lasts.
namespace game::scrolling {

inline constexpr float kCoastFriction = 0.9f;
inline constexpr float kBrakeFriction = 0.7f;
/// A glide under kCoastFriction covers ten times its first step, so it starts with this share of the way.
inline constexpr float kGlideShare = 0.1f;

inline constexpr float kRestSpeed = 0.1f;
/// A release no faster than this does not coast.
inline constexpr float kFlickSpeed = 1.0f;
/// A bounce turns round once it has braked to this.
inline constexpr float kBrakedSpeed = 4.0f;

/// Content that is damped below this is beyond its end.
inline constexpr float kUndamped = 0.999f;
/// A touch stops being a tap when its cell has moved this far.
inline constexpr float kTapSlop = 5.0f;

inline constexpr long kNoIndex = -1;

inline bool atMost(float speed, float limit)
{
    return std::abs(speed) <= limit;
}

inline bool atMost(engine::Vec2 speed, float limit)
{
    return atMost(speed.x, limit) && atMost(speed.y, limit);
}

/// The quotient, or 0 for a length of 0.
inline float ratio(float part, float whole)
{
    return whole == 0.0f ? 0.0f : part / whole;
}

// One axis. Positions along it grow to the right, or downwards.
float along(E_SCROLL_DIRECTION direction, engine::Vec2 vector);
float along(E_SCROLL_DIRECTION direction, engine::Size size);
/// Turns a finger's movement into a change of position along the axis, and back.
float fingerToAxis(E_SCROLL_DIRECTION direction, float movement);

// Placing a cell whose centre lies `center` points along the strip.
void placeFlat(engine::Node& cell, const engine::Node& strip, E_SCROLL_DIRECTION direction, float center);

/// Where a cell is on a strip that is drawn as a wheel.
struct WheelPlace {
    float center = 0.0f;
    /// 0 at the start of the view, 1 at its end.
    float progress = 0.0f;
    float viewLength = 0.0f;
    std::size_t cellsInSight = 0;
};

/// Cells shrink towards the ends and are pulled behind the middle ones.
void placeOnWheel(engine::Node& cell, const engine::Node& strip, E_SCROLL_DIRECTION direction, const WheelPlace& place);

} // namespace game::scrolling
