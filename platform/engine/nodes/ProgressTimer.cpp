/*
 * Draws a rectangular part of a borrowed sprite's quad. shownPart() turns the percentage, midpoint
 * and change rate into a rectangle of fractions, and draw() interpolates the sprite's quad at its
 * corners, so flips and trimming carry over. The colour and opacity are this node's own.
 */
#include "engine/nodes/ProgressTimer.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// The place and texture coordinates at fractions of a quad's width and height.
Vertex vertexAt(const Quad& quad, Vec2 fraction)
{
    // Blends along the bottom and top edges first, then between them. The colour stays at its
    // default until draw() sets it.
    const auto mix = [&](Vec2 Vertex::*member) {
        const Vec2 bottom = (quad.bottomLeft.*member).lerp(quad.bottomRight.*member, fraction.x);
        const Vec2 top = (quad.topLeft.*member).lerp(quad.topRight.*member, fraction.x);
        return bottom.lerp(top, fraction.y);
    };
    return {mix(&Vertex::position), {}, mix(&Vertex::uv)};
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    return makeAutoreleased<ProgressTimer>(sprite);
}

ProgressTimer::ProgressTimer(Sprite* sprite)
{
    setAnchorPoint(kAnchorCenter);
    setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    _sprite = sprite;
    // The size is taken only here, whereas draw() reads the quad, texture and blend function
    // afresh.
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage)
{
    // NaN fails the comparison and so becomes 0.
    _percentage = percentage > 0.0f ? std::min(percentage, kFull) : 0.0f;
}

void ProgressTimer::draw(Renderer& renderer, const Transform& transform, bool)
{
    if (!_sprite || !_sprite->getTexture())
        return;
    const Rect part = shownPart();
    const Quad& whole = _sprite->getQuad();
    Quad quad{vertexAt(whole, {part.minX(), part.minY()}), vertexAt(whole, {part.maxX(), part.minY()}),
              vertexAt(whole, {part.minX(), part.maxY()}), vertexAt(whole, {part.maxX(), part.maxY()})};

    Texture* texture = _sprite->getTexture();
    quad.setColor(texture->toVertexColor(getDisplayedColor(), getDisplayedOpacity()));
    renderer.drawQuad(quad, transform, {texture, _sprite->getBlendFunc(), getGlobalZOrder()});
}

Rect ProgressTimer::shownPart() const
{
    // At 25 percent, a rate of 1 gives 0.25, a rate of 0.5 gives 0.625 and a rate of 0 gives 1.
    const auto extent = [&](float rate) { return 1.0f - std::clamp(rate, 0.0f, 1.0f) * (1.0f - _percentage / kFull); };
    const auto start = [](float midpoint, float length) {
        // Centres the part on the midpoint, then pushes it back inside the picture. For a length
        // of 0.25, midpoints 0, 0.5 and 1 start at 0, 0.375 and 0.75.
        return std::clamp(midpoint - length * 0.5f, 0.0f, 1.0f - length);
    };
    const Size size(extent(_barChangeRate.x), extent(_barChangeRate.y));
    return {Vec2(start(_midpoint.x, size.width), start(_midpoint.y, size.height)), size};
}

} // namespace engine
