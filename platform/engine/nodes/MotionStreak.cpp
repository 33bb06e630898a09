/*
 * Builds a ribbon from a list of points, oldest first, that update() records from the node's
 * position. Each update fades and drops old points, appends one when the node has moved far
 * enough, shapes the edges and then lays out the texture coordinates. draw() joins neighbouring
 * points with quads, using the parent transform that visit() stored just before. The size of
 * `_uvs`, fixed at initialisation, is also the limit on the number of points.
 */
#include "engine/nodes/MotionStreak.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {
namespace {

/// Room for one point in every frame of the fade, and for the two ends.
constexpr float kPointsPerSecond = 60.0f;
constexpr std::size_t kEndPoints = 2;
// Keeps the fade rate finite: a fade of 0 seconds is treated as 0.001, which gives a rate of 1000
// per second.
constexpr float kShortestFadeSeconds = 0.001f;

} // namespace

MotionStreak* MotionStreak::create(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                   Texture* texture)
{
    return makeWith<MotionStreak>(&MotionStreak::initWithFade, fadeSeconds, minSegment, stroke, color, texture);
}

bool MotionStreak::initWithFade(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                Texture* texture)
{
    if (!texture)
        return false;
    const float fade = std::max(kShortestFadeSeconds, fadeSeconds);
    _texture = texture;
    _fadePerSecond = 1.0f / fade;
    _minSegmentSquared = minSegment * minSegment;
    _stroke = stroke;
    // The limit that needsNewPoint() checks. A fade of 0.5 seconds gives 30 + 2 = 32 entries, and
    // the reserve below lets `_points` reach that count without reallocating.
    _uvs.resize(static_cast<std::size_t>(fade * kPointsPerSecond) + kEndPoints);
    _points.reserve(_uvs.size());
    setColor(color);
    scheduleUpdate();
    return true;
}

bool MotionStreak::initWithFile(float fadeSeconds, float minSegment, float stroke, const Color3B& color,
                                const std::string& textureFile)
{
    return initWithFade(fadeSeconds, minSegment, stroke, color, TextureCache::getInstance()->addImage(textureFile));
}

void MotionStreak::setPosition(const Vec2& position)
{
    Node::setPosition(position);
    _hasStartingPosition = true;
}

void MotionStreak::update(float deltaSeconds)
{
    // Without this the ribbon would begin at the default position and run to the first real one.
    if (!_hasStartingPosition)
        return;
    // Fading goes first, so that expired points make room and a new point keeps its full life
    // until the next update.
    fadePoints(deltaSeconds);
    if (needsNewPoint())
        appendPoint();
    if (!_fastMode) {
        for (std::size_t i = 0; i < _points.size(); ++i)
            shapePoint(i);
    }
    layOutTexture();
}

void MotionStreak::visit(Renderer& renderer, const Transform& parentTransform, bool parentMoved)
{
    // Points are recorded from getPosition(), which is in the parent's space, so draw() needs this
    // transform and ignores the node's own.
    _parentTransform = parentTransform;
    Node::visit(renderer, parentTransform, parentMoved);
}

void MotionStreak::draw(Renderer& renderer, const Transform&, bool)
{
    const auto leftOf = [&](std::size_t i) { return Vertex{_points[i].left, _points[i].color, _uvs[i].left}; };
    const auto rightOf = [&](std::size_t i) { return Vertex{_points[i].right, _points[i].color, _uvs[i].right}; };
    const Material material{_texture, _blend, getGlobalZOrder()};
    for (std::size_t i = 1; i < _points.size(); ++i)
        renderer.drawQuad({leftOf(i - 1), rightOf(i - 1), leftOf(i), rightOf(i)}, _parentTransform, material);
}

void MotionStreak::layOutTexture()
{
    if (_points.size() < kEndPoints)
        return;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // Three points get 0, 0.5 and 1. The early return above keeps the divisor at 1 or more.
        const float v = static_cast<float>(i) / static_cast<float>(_points.size() - 1);
        _uvs[i] = {{0.0f, v}, {1.0f, v}};
    }
}

void MotionStreak::fadePoints(float deltaSeconds)
{
    for (Point& point : _points) {
        point.life -= _fadePerSecond * deltaSeconds;
        // Alpha follows life alone, while the other channels keep the colour that the node had
        // when the point was added.
        point.color.a = static_cast<std::uint8_t>(std::clamp(point.life, 0.0f, 1.0f) * kOpaque);
    }
    std::erase_if(_points, [](const Point& point) { return point.life <= 0.0f; });
}

bool MotionStreak::needsNewPoint() const
{
    const std::size_t count = _points.size();
    // `back` counts from the newest point, and a point that does not exist is not near, so an
    // empty ribbon accepts its first point. With a minimum segment of 3 the squared limits are 9
    // and 18: at least 3 from the newest point and about 4.24 from the one before, which also
    // rejects a sharp turn back.
    const auto isNear = [&](std::size_t back, float squaredLimit) {
        if (count < back)
            return false;
        const Vec2 way = getPosition() - _points[count - back].position;
        return way.dot(way) < squaredLimit;
    };
    return count < _uvs.size() && !isNear(1, _minSegmentSquared) && !isNear(2, 2.0f * _minSegmentSquared);
}

void MotionStreak::appendPoint()
{
    _points.push_back({.position = getPosition(), .color = withAlpha(getDisplayedColor(), kOpaque)});
    shapePoint(_points.size() - 1);
    // A lone point had no direction until now.
    if (_points.size() == kEndPoints)
        shapePoint(0);
}

void MotionStreak::shapePoint(std::size_t index)
{
    Point& point = _points[index];
    // Adding unit vectors gives both neighbouring segments the same weight, whatever their
    // lengths. A step to the right followed by one upwards gives the diagonal (1, 1), and the
    // edges lie across it. An end point has just one neighbour to follow.
    Vec2 direction;
    if (index > 0)
        direction += (point.position - _points[index - 1].position).normalized();
    if (index + 1 < _points.size())
        direction += (_points[index + 1].position - point.position).normalized();

    const Vec2 side = direction.normalized().perpendicular() * (_stroke * 0.5f);
    point.left = point.position + side;
    point.right = point.position - side;
}

} // namespace engine
