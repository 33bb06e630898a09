/*
 * Holds colour values as plain channels, in bytes or in floats, with equality that compares every
 * channel; the one function joins an opacity to a three-channel colour.
 */
#pragma once

#include <cstdint>

namespace engine {

inline constexpr std::uint8_t kOpaque = 255;
inline constexpr std::uint8_t kTransparent = 0;

struct Color3B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // Starts at 0, so a default-made value is transparent black; withAlpha(kWhite, kOpaque) gives
    // {255, 255, 255, 255}.
    std::uint8_t a = 0;

    constexpr bool operator==(const Color4B&) const = default;
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr bool operator==(const Color4F&) const = default;
};

constexpr Color4B withAlpha(Color3B color, std::uint8_t alpha)
{
    return {color.r, color.g, color.b, alpha};
}

inline constexpr Color3B kWhite{255, 255, 255};
inline constexpr Color3B kBlack{0, 0, 0};

} // namespace engine
