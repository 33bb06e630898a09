/*
 * Draws a trail whose picture is spread unevenly along its points, and can tie that trail to
 * another node. In each update it first moves to the followed node and then lets the base class do
 * its work on the points. The texture layout is redone when the point count changes, and drawing
 * is held back until there are enough points for it.
 */
#include "level/effects/MotionStreakWithHeadAndTail.h"

#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr float kOldestSegmentShare = 0.1f;

} // namespace

MotionStreakWithHeadAndTail* MotionStreakWithHeadAndTail::create(float fadeSeconds, float minSeg, float stroke,
                                                                 const Color3B& color, const std::string& textureFile)
{
    return makeWith<MotionStreakWithHeadAndTail>(&MotionStreak::initWithFile, fadeSeconds, minSeg, stroke, color,
                                                 textureFile);
}

MotionStreakWithHeadAndTail* MotionStreakWithHeadAndTail::create(float fadeSeconds, float minSeg, float stroke,
                                                                 const Color3B& color, Texture* texture)
{
    return makeWith<MotionStreakWithHeadAndTail>(&MotionStreak::initWithFade, fadeSeconds, minSeg, stroke, color,
                                                 texture);
}

MotionStreakWithHeadAndTail* MotionStreakWithHeadAndTail::createWithSpriteFrameName(float fadeSeconds, float minSeg,
                                                                                    float stroke, const Color3B& color,
                                                                                    const std::string& frameName)
{
    return makeWith<MotionStreakWithHeadAndTail>(&MotionStreakWithHeadAndTail::initWithSpriteFrameName, fadeSeconds,
                                                 minSeg, stroke, color, frameName);
}

bool MotionStreakWithHeadAndTail::initWithSpriteFrameName(float fadeSeconds, float minSeg, float stroke,
                                                          const Color3B& color, const std::string& frameName)
{
    _frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    // The frame is kept, because the trail gets the frame's whole texture and edgeUvsAt needs the
    // frame to find its part of it. An unknown name fails here before the texture is asked for.
    return _frame && initWithFade(fadeSeconds, minSeg, stroke, color, _frame->getTexture());
}

void MotionStreakWithHeadAndTail::setMinPoints(int count)
{
    // Raised to three before the cast, since a negative count would turn into a huge unsigned one.
    _minPoints = static_cast<std::size_t>(std::max(count, kFewestPoints));
}

void MotionStreakWithHeadAndTail::update(float deltaSeconds)
{
    // Moving first lets the base class work with this frame's position instead of the last one's.
    if (_followed)
        setPosition(followedPosition());
    MotionStreak::update(deltaSeconds);
}

Vec2 MotionStreakWithHeadAndTail::followedPosition() const
{
    const Node* from = _followed->getParent();
    const Node* to = getParent();
    // With a shared parent the position already fits. If either node has no parent there is
    // nothing to convert through, and the plain position is used.
    if (!from || !to || from == to)
        return _followed->getPosition();
    return to->convertToNodeSpace(from->convertToWorldSpace(_followed->getPosition()));
}

void MotionStreakWithHeadAndTail::draw(Renderer& renderer, const Transform& transform, bool moved)
{
    if (getPointCount() >= _minPoints)
        MotionStreak::draw(renderer, transform, moved);
}

void MotionStreakWithHeadAndTail::layOutTexture()
{
    const std::size_t count = getPointCount();
    // The coordinates depend only on the count, so an unchanged count needs no new ones. The
    // minimum also keeps the divisor below at one or more.
    if (count < _minPoints || count == _laidOutPoints)
        return;
    _laidOutPoints = count;

    // Of count - 1 segments the oldest takes a tenth, and the other count - 2 share the rest. Five
    // points give a step of 0.3 and depths of 0, 0.1, 0.4, 0.7 and 1.
    const float step = (1.0f - kOldestSegmentShare) / static_cast<float>(count - 2);
    _uvs[0] = edgeUvsAt(0.0f);
    for (std::size_t i = 1; i < count; ++i)
        _uvs[i] = edgeUvsAt(kOldestSegmentShare + static_cast<float>(i - 1) * step);
}

MotionStreak::EdgeUvs MotionStreakWithHeadAndTail::edgeUvsAt(float depth) const
{
    if (!_frame)
        return {{0.0f, depth}, {1.0f, depth}};
    // The frame is asked with heights that run the other way, so a depth of 0.1 becomes 0.9.
    return {_frame->uvAt({0.0f, 1.0f - depth}), _frame->uvAt({1.0f, 1.0f - depth})};
}

} // namespace game
