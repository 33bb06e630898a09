#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

/// A corner of drawn geometry. Its colour multiplies the texture's; `uv` (0, 0) is the texture's top-left corner.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 uv;
};

struct Quad {
    Vertex bottomLeft;
    Vertex bottomRight;
    Vertex topLeft;
    Vertex topRight;

    constexpr void setRect(const Rect& rect)
    {
        bottomLeft.position = {rect.minX(), rect.minY()};
        bottomRight.position = {rect.maxX(), rect.minY()};
        topLeft.position = {rect.minX(), rect.maxY()};
        topRight.position = {rect.maxX(), rect.maxY()};
    }

    constexpr void setColor(Color4B color)
    {
        bottomLeft.color = bottomRight.color = topLeft.color = topRight.color = color;
    }

    /// The texture coordinates of a place in the quad: (0, 0) is its bottom-left corner, (1, 1) its top-right.
    constexpr Vec2 uvAt(const Vec2& fraction) const
    {
        return bottomLeft.uv.lerp(bottomRight.uv, fraction.x)
            .lerp(topLeft.uv.lerp(topRight.uv, fraction.x), fraction.y);
    }
};

/// Channels outside 0 to 1 count as the nearer end.
constexpr Color4B toColor4B(Color4F color)
{
    const auto toByte = [](float channel) {
        // The clamped channel is never negative, so adding a half rounds it; std::lround is not constexpr.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * kOpaque + 0.5f);
    };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

/// The colour with its red, green and blue scaled by its alpha.
constexpr Color4B premultiplied(Color4B color)
{
    const auto scaled = [&](std::uint8_t channel) {
        return static_cast<std::uint8_t>((channel * color.a + kOpaque / 2) / kOpaque);
    };
    return {scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

} // namespace engine
