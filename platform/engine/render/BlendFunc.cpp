/*
 * Translates between blend factors and OpenGL's numbers through one table, whose positions equal
 * the enum's values.
 */
#include "engine/render/BlendFunc.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// In the order of BlendFactor.
constexpr std::array kFactorCodes{
    GL_ZERO,
    GL_ONE,
    GL_SRC_COLOR,
    GL_ONE_MINUS_SRC_COLOR,
    GL_SRC_ALPHA,
    GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_ALPHA,
    GL_ONE_MINUS_DST_ALPHA,
    GL_DST_COLOR,
    GL_ONE_MINUS_DST_COLOR,
    GL_SRC_ALPHA_SATURATE,
};

} // namespace

BlendFactor blendFactorFromCode(int code, BlendFactor fallback)
{
    const auto found = std::ranges::find(kFactorCodes, code);
    // The position found is the enum value itself: GL_SRC_ALPHA stands at index 4, as does
    // `eSrcAlpha`. Reordering either list alone would break both directions.
    return found == kFactorCodes.end() ? fallback : static_cast<BlendFactor>(found - kFactorCodes.begin());
}

int blendFactorCode(BlendFactor factor)
{
    return kFactorCodes[static_cast<std::size_t>(factor)];
}

} // namespace engine
