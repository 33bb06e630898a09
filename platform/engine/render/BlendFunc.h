#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : std::uint8_t {
    eZero,
    eOne,
    eSrcColor,
    eOneMinusSrcColor,
    eSrcAlpha,
    eOneMinusSrcAlpha,
    eDstAlpha,
    eOneMinusDstAlpha,
    eDstColor,
    eOneMinusDstColor,
    eSrcAlphaSaturate,
};

/// How a drawn pixel meets the one already there: source x `source` + destination x `destination`, alpha included.
struct BlendFunc {
    BlendFactor source = BlendFactor::eOne;
    BlendFactor destination = BlendFactor::eOneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendReplace{BlendFactor::eOne, BlendFactor::eZero};
inline constexpr BlendFunc kBlendPremultiplied{BlendFactor::eOne, BlendFactor::eOneMinusSrcAlpha};
inline constexpr BlendFunc kBlendNonPremultiplied{BlendFactor::eSrcAlpha, BlendFactor::eOneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::eSrcAlpha, BlendFactor::eOne};

/// The factor that a data file gives by its OpenGL number; `fallback` for a number that names none.
BlendFactor blendFactorFromCode(int code, BlendFactor fallback);
int blendFactorCode(BlendFactor factor);

/// A node whose blend function can be chosen.
class Blendable {
public:
    virtual void setBlendFunc(const BlendFunc& blend) = 0;
    virtual const BlendFunc& getBlendFunc() const = 0;

protected:
    ~Blendable() = default;
};

} // namespace engine
