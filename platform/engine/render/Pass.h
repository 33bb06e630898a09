#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <array>

namespace engine {

/// Records the drawing of one surface as a DrawList: culls, batches and keeps track of the clips.
class Pass {
public:
    /// `target` is null for the screen.
    void begin(Texture* target, const Size& extent, const std::optional<Color4F>& clearColor);
    /// The list in drawing order.
    const DrawList& finish();
    /// Lets go of the textures and keeps the memory.
    void clear();
    Texture* getTarget() const { return _target; }

    void addQuad(const Quad& quad, const Transform& transform, const Material& material);
    /// Without indices, every three vertices are a triangle.
    void addTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                      const Transform& transform, const Material& material);

    void setScissor(const std::optional<Rect>& rect);
    const std::optional<Rect>& getScissor() const { return _clip.scissor; }
    void beginStencilShape(float alphaThreshold);
    void beginStencilContent(bool inverted);
    void endStencil();

    /// As many as 16-bit indices can tell apart.
    static constexpr std::size_t kMaxBatchVertices = 65536;

private:
    struct OpenStencil {
        Clip outerClip;
        std::uint8_t bit = 0;
        std::size_t firstShapeBatch = 0;
        std::size_t endShapeBatch = 0;
    };

    /// Geometry that would leave every pixel as it is goes no further than the list of hidden pictures.
    bool skipsUnseen(std::span<const Vertex> vertices, const Material& material);
    /// Whether the quad lays opaque pixels over the whole surface, where no clip or later batch takes effect.
    bool hidesAllBefore(const std::array<Vertex, 4>& corners, const Material& material) const;
    void hideAllBefore();
    float globalZOf(const Material& material) const;
    Batch& batchFor(const Material& material, std::size_t vertexCount);
    void setClip(const Clip& clip);

    RefPtr<Texture> _target;
    DrawList _list;
    Clip _clip;
    /// The part of the surface that the scissor leaves.
    Rect _visibleArea;
    std::vector<OpenStencil> _stencils;
    bool _lastBatchIsOpen = false;
};

} // namespace engine
