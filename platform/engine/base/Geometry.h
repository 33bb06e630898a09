#pragma once

#include <cmath>
#include <numbers>

namespace engine {

constexpr float toRadians(float degrees)
{
    return degrees * (std::numbers::pi_v<float> / 180.0f);
}

constexpr float toDegrees(float radians)
{
    return radians * (180.0f / std::numbers::pi_v<float>);
}

/// A point or an offset; y grows upwards.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr float cross(Vec2 other) const { return x * other.y - y * other.x; }
    constexpr Vec2 lerp(Vec2 to, float t) const { return *this * (1.0f - t) + to * t; }
    /// Turned a quarter counter-clockwise.
    constexpr Vec2 perpendicular() const { return {-y, x}; }
    float length() const { return std::sqrt(dot(*this)); }
    float distance(Vec2 other) const { return (other - *this).length(); }
    /// Radians counter-clockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    /// Of length 1; the zero vector stays as it is.
    Vec2 normalized() const;
    /// Turned counter-clockwise about the origin.
    Vec2 rotated(float radians) const;
};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}

    constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
    constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The middle of a box of this size that starts at the origin.
    constexpr Vec2 center() const { return {width * 0.5f, height * 0.5f}; }
    constexpr Vec2 toVec2() const { return {width, height}; }
};

/// An axis-aligned box; its edges belong to it.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width * 0.5f; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height * 0.5f; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {midX(), midY()}; }

    constexpr bool contains(Vec2 point) const
    {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const
    {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// The shared part, which has no area when the two are apart.
    Rect intersection(const Rect& other) const;
    /// The smallest box around both.
    Rect united(const Rect& other) const;
};

/// An affine map of the plane: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    constexpr bool operator==(const Transform&) const = default;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest box around the mapped corners.
    Rect apply(const Rect& rect) const;

    /// The map that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const
    {
        const Vec2 moved = apply(Vec2(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                moved.x,
                moved.y};
    }
    /// A collapsed map (a scale of 0) has no inverse; the result then sends every point far away, so hit tests miss.
    Transform inverse() const;
};

// Anchor points.
inline constexpr Vec2 kAnchorBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kAnchorBottom{0.5f, 0.0f};
inline constexpr Vec2 kAnchorBottomRight{1.0f, 0.0f};
inline constexpr Vec2 kAnchorLeft{0.0f, 0.5f};
inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};
inline constexpr Vec2 kAnchorRight{1.0f, 0.5f};
inline constexpr Vec2 kAnchorTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kAnchorTop{0.5f, 1.0f};
inline constexpr Vec2 kAnchorTopRight{1.0f, 1.0f};

} // namespace engine
