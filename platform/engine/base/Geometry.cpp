/*
 * Turns vectors, combines boxes and maps them through affine maps, returning new values. Boxes are
 * worked out as edges, then stored as a corner and an extent.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

Vec2 Vec2::normalized() const
{
    const float magnitude = length();
    return magnitude > 0.0f ? *this / magnitude : *this;
}

Vec2 Vec2::rotated(float radians) const
{
    return *this * std::cos(radians) + perpendicular() * std::sin(radians);
}

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Boxes that lie apart give a negative difference, which the clamp makes 0: 0..2 and 5..6 give
    // max(0, 2 - 5).
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Rect Rect::united(const Rect& other) const
{
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 corners[] = {apply(rect.origin), apply(Vec2(rect.maxX(), rect.minY())),
                            apply(Vec2(rect.minX(), rect.maxY())), apply(Vec2(rect.maxX(), rect.maxY()))};
    // A rotation can make any corner the outermost, so two opposite ones would not do.
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [bottom, top] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = 1.0e9f;
    const float determinant = a * d - b * c;
    if (determinant == 0.0f)
        return {0.0f, 0.0f, 0.0f, 0.0f, kFarAway, kFarAway};

    const float k = 1.0f / determinant;
    // The offset is the old one sent through the inverted linear part and negated: scale 2 with tx
    // 6 gives k = 0.25 and tx = -12 * 0.25 = -3.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace engine
