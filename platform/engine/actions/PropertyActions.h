#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>

// Actions that change one property of a node. Each starts from the value that the node has when the action starts, and
// lands exactly on its end value. Of two that set the same property the one started later wins.

namespace engine {

struct MoveTo {
    static ActionInterval* create(float seconds, Vec2 position);
};

struct MoveBy {
    static ActionInterval* create(float seconds, Vec2 offset);
};

/// A cubic curve that starts where the node is.
struct BezierPath {
    Vec2 control1;
    Vec2 control2;
    Vec2 end;
};

/// The path's points are in the parent's space.
struct BezierTo {
    static ActionInterval* create(float seconds, const BezierPath& path);
};

/// The path's points are offsets from the start.
struct BezierBy {
    static ActionInterval* create(float seconds, const BezierPath& path);
};

struct ScaleTo {
    static ActionInterval* create(float seconds, float scale);
    static ActionInterval* create(float seconds, float scaleX, float scaleY);
};

struct ScaleBy {
    static ActionInterval* create(float seconds, float factor);
};

/// Turns through the whole difference to the angle, full turns included.
struct RotateTo {
    static ActionInterval* create(float seconds, float degrees);
};

/// Adds to whatever else turns the node meanwhile.
struct RotateBy {
    static ActionInterval* create(float seconds, float degrees);
};

struct FadeTo {
    static ActionInterval* create(float seconds, std::uint8_t opacity);
};

struct FadeIn {
    static ActionInterval* create(float seconds) { return FadeTo::create(seconds, kOpaque); }
};

struct FadeOut {
    static ActionInterval* create(float seconds) { return FadeTo::create(seconds, kTransparent); }
};

struct TintTo {
    static ActionInterval* create(float seconds, Color3B color);
};

/// Implemented by the nodes that run an ActionTween.
class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

/// Reports a value on its way, with a key, to the node that runs it, which must be an ActionTweenDelegate.
struct ActionTween {
    static ActionInterval* create(float seconds, std::string key, float from, float to);
};

} // namespace engine
