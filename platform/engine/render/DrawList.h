#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// Where drawing takes effect. Each open stencil owns one bit of the stencil buffer.
struct Clip {
    std::optional<Rect> scissor;
    /// A pixel is drawn when these bits of the buffer...
    std::uint8_t testedBits = 0;
    /// ...have these values.
    std::uint8_t expectedBits = 0;

    /// A stencil's shape changes `shapeBit` in place of the colours.
    enum class Effect : std::uint8_t { ePaint, eSetBit, eClearBit };
    Effect effect = Effect::ePaint;
    std::uint8_t shapeBit = 0;
    /// Pixels with no more alpha than this are left out.
    std::optional<float> alphaThreshold;
};

/// One draw call. Its indices count from `firstVertex`.
struct Batch {
    RefPtr<Texture> texture;
    BlendFunc blend;
    float globalZ = 0.0f;
    Clip clip;
    std::size_t firstVertex = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
    /// Keeps batches of one global z in order of arrival.
    std::size_t arrival = 0;
};

/// Everything to be drawn onto one surface, in that surface's points.
struct DrawList {
    Size extent;
    std::optional<Color4F> clearColor;
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<Batch> batches;
    /// Pictures of geometry that was left out because nothing of it would show. They still reach the graphics card
    /// with the rest, so that leaving them out changes nothing of when a picture is decoded.
    std::vector<RefPtr<Texture>> hiddenTextures;
};

/// Calls `visit` with each texture that the list draws or hides, as often as it comes.
template <class Visit>
void forEachTexture(const DrawList& list, Visit visit)
{
    for (const Batch& batch : list.batches) {
        if (batch.texture)
            visit(*batch.texture);
    }
    for (const RefPtr<Texture>& texture : list.hiddenTextures)
        visit(*texture);
}

} // namespace engine
