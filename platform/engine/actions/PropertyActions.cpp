/*
 * Builds every action here from two nested functions. create() wraps the end value in a Begin,
 * which a PropertyAction calls at the start of each run; that reads the node's current value and
 * returns an Apply, which update() then calls with the progress. So startWithTarget() has to come
 * before update(), and an action that is started again measures from wherever the node is by then.
 * The Apply functions hold the node by reference, so the node must outlive the run.
 */
#include "engine/actions/PropertyActions.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace engine {
namespace {

/// An action made of a function that looks at the node when a run starts, and returns the function that applies that
/// run's progress.
class PropertyAction : public ActionInterval {
public:
    using Apply = std::function<void(float progress)>;
    using Begin = std::function<Apply(Node& node)>;

    PropertyAction(float seconds, Begin begin) : ActionInterval(seconds), _begin(std::move(begin)) {}

    void startWithTarget(Node* target) override
    {
        ActionInterval::startWithTarget(target);
        // Replaces the function of an earlier run, so no start value carries over from one run to
        // the next.
        _apply = _begin(*target);
    }

    void update(float progress) override { _apply(progress); }

private:
    Begin _begin;
    // Empty until the first start; calling it then would throw std::bad_function_call.
    Apply _apply;
};

ActionInterval* animate(float seconds, PropertyAction::Begin begin)
{
    return makeAutoreleased<PropertyAction>(seconds, std::move(begin));
}

/// Exact at both ends, and still when they are equal.
Vec2 between(Vec2 from, Vec2 to, float progress)
{
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

std::uint8_t channelBetween(std::uint8_t from, std::uint8_t to, float progress)
{
    const float value = std::lerp(static_cast<float>(from), static_cast<float>(to), progress);
    // A curve that overshoots can pass a progress outside 0 to 1: from 200 to 250 at 1.2 gives
    // 260, which does not fit the type, and converting it unclamped would be undefined. The cast
    // drops the fraction, so 127.5 becomes 127.
    return static_cast<std::uint8_t>(std::clamp<float>(value, kTransparent, kOpaque));
}

PropertyAction::Apply moving(Node& node, Vec2 to)
{
    return [&node, from = node.getPosition(), to](float progress) { node.setPosition(between(from, to, progress)); };
}

PropertyAction::Apply following(Node& node, const BezierPath& path)
{
    // The four weights add up to 1 for any t. Halfway they are 1/8, 3/8, 3/8 and 1/8, so the
    // control points pull the node towards them without it having to pass through them. The path
    // is copied, as the caller's may be a temporary.
    return [&node, start = node.getPosition(), path](float t) {
        const float u = 1.0f - t;
        node.setPosition(start * (u * u * u) + path.control1 * (3.0f * u * u * t) + path.control2 * (3.0f * u * t * t) +
                         path.end * (t * t * t));
    };
}

PropertyAction::Apply scaling(Node& node, Vec2 to)
{
    return [&node, from = Vec2(node.getScaleX(), node.getScaleY()), to](float progress) {
        const Vec2 scale = between(from, to, progress);
        node.setScale(scale.x, scale.y);
    };
}

} // namespace

ActionInterval* MoveTo::create(float seconds, Vec2 position)
{
    return animate(seconds, [=](Node& node) { return moving(node, position); });
}

ActionInterval* MoveBy::create(float seconds, Vec2 offset)
{
    // The end is fixed once, at the start: a node at x 10 with an offset of 5 heads for 15, even
    // if something else moves it meanwhile.
    return animate(seconds, [=](Node& node) { return moving(node, node.getPosition() + offset); });
}

ActionInterval* BezierTo::create(float seconds, const BezierPath& path)
{
    return animate(seconds, [=](Node& node) { return following(node, path); });
}

ActionInterval* BezierBy::create(float seconds, const BezierPath& path)
{
    return animate(seconds, [=](Node& node) {
        const Vec2 start = node.getPosition();
        return following(node, {start + path.control1, start + path.control2, start + path.end});
    });
}

ActionInterval* ScaleTo::create(float seconds, float scale)
{
    return create(seconds, scale, scale);
}

ActionInterval* ScaleTo::create(float seconds, float scaleX, float scaleY)
{
    return animate(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

ActionInterval* ScaleBy::create(float seconds, float factor)
{
    // Multiplies the scale found at the start, so a node at 2 with a factor of 1.5 ends at 3, and
    // a node at 0 stays there.
    return animate(seconds,
                   [=](Node& node) { return scaling(node, Vec2(node.getScaleX(), node.getScaleY()) * factor); });
}

ActionInterval* RotateTo::create(float seconds, float degrees)
{
    return animate(seconds, [=](Node& node) {
        // The angles are not wrapped: from 350 to 10 the node turns back through 340 degrees, not
        // forward through 20.
        return [&node, from = node.getRotation(), degrees](float progress) {
            node.setRotation(std::lerp(from, degrees, progress));
        };
    });
}

ActionInterval* RotateBy::create(float seconds, float degrees)
{
    return animate(seconds, [=](Node& node) {
        return [&node, degrees, base = node.getRotation(), lastSet = node.getRotation()](float progress) mutable {
            // Whatever changed the rotation since the last update is moved into the base. With 90
            // degrees from 0, progress 0.5 sets 45; if something else then turns the node to 55,
            // the base becomes 10 and progress 1 sets 100.
            base += node.getRotation() - lastSet;
            lastSet = base + degrees * progress;
            node.setRotation(lastSet);
        };
    });
}

ActionInterval* FadeTo::create(float seconds, std::uint8_t opacity)
{
    return animate(seconds, [=](Node& node) {
        return [&node, from = node.getOpacity(), opacity](float progress) {
            node.setOpacity(channelBetween(from, opacity, progress));
        };
    });
}

ActionInterval* TintTo::create(float seconds, Color3B color)
{
    return animate(seconds, [=](Node& node) {
        return [&node, from = node.getColor(), color](float progress) {
            node.setColor({channelBetween(from.r, color.r, progress), channelBetween(from.g, color.g, progress),
                           channelBetween(from.b, color.b, progress)});
        };
    });
}

ActionInterval* ActionTween::create(float seconds, std::string key, float from, float to)
{
    return animate(seconds, [key = std::move(key), from, to](Node& node) {
        auto* delegate = dynamic_cast<ActionTweenDelegate*>(&node);
        if (!delegate)
            log("The tween \"%s\" runs on a node that is no tween delegate", key.c_str());
        // The key is referenced, not copied: it lives in the closure that _begin holds, which
        // lasts as long as the action.
        return [delegate, &key, from, to](float progress) {
            if (delegate)
                delegate->updateTweenAction(std::lerp(from, to, progress), key);
        };
    });
}

} // namespace engine
