/*
 * Gathers quads and triangles into one vertex and one index list, cut into batches that share a
 * texture, blend, depth and clip. Geometry is first tested for being out of sight or without
 * effect, then joins the last batch or opens a new one through batchFor(). Scissor and stencil
 * calls go through setClip(), which closes the open batch, so a batch has one clip from start to
 * end. A pass runs from begin() through the drawing to finish() and clear(), and may then begin
 * again.
 */
#include "engine/render/Pass.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kStencilBits = 8;
constexpr std::size_t kTriangleCorners = 3;

// Compares the extent of the corners on each axis, so a turned quad may be kept though it misses
// the area. Touching an edge counts as outside: with an area from 0 to 100, a quad from 100 to 120
// is dropped.
bool isOutside(const std::array<Vertex, 4>& corners, const Rect& area)
{
    const auto& [a, b, c, d] = corners;
    const auto isBeside = [](float p, float q, float r, float s, float low, float high) {
        return std::max(std::max(p, q), std::max(r, s)) <= low || std::min(std::min(p, q), std::min(r, s)) >= high;
    };
    return isBeside(a.position.x, b.position.x, c.position.x, d.position.x, area.minX(), area.maxX()) ||
           isBeside(a.position.y, b.position.y, c.position.y, d.position.y, area.minY(), area.maxY());
}

Vertex transformed(const Vertex& vertex, const Transform& transform)
{
    return {transform.apply(vertex.position), vertex.color, vertex.uv};
}

/// Whether geometry of these colours adds nothing to any pixel and keeps what is there whole.
bool leavesPixelsAsTheyAre(std::span<const Vertex> vertices, const BlendFunc& blend)
{
    if (blend.destination != BlendFactor::eOne && blend.destination != BlendFactor::eOneMinusSrcAlpha)
        return false;
    // With eOne the colour is added unscaled, so a zero alpha is not enough and the whole colour
    // must match. With eSrcAlpha the alpha scales it away, whatever the other channels hold.
    const auto isClear = [](const Vertex& vertex) { return vertex.color == Color4B{}; };
    const auto isTransparent = [](const Vertex& vertex) { return vertex.color.a == kTransparent; };
    switch (blend.source) {
    case BlendFactor::eOne: return std::ranges::all_of(vertices, isClear);
    case BlendFactor::eSrcAlpha: return std::ranges::all_of(vertices, isTransparent);
    default: return false;
    }
}

/// Whether opaque geometry takes the place of what is behind it.
bool replacesWhatIsBehind(const BlendFunc& blend)
{
    // At full alpha eSrcAlpha amounts to one and eOneMinusSrcAlpha to zero, so the source stays
    // and the destination goes. That holds for opaque pixels alone, which hidesAllBefore() checks
    // separately.
    const bool keepsSource = blend.source == BlendFactor::eOne || blend.source == BlendFactor::eSrcAlpha;
    const bool dropsDestination =
        blend.destination == BlendFactor::eZero || blend.destination == BlendFactor::eOneMinusSrcAlpha;
    return keepsSource && dropsDestination;
}

/// An upright rectangle, mirrored or not, that holds the whole area.
bool coversArea(const std::array<Vertex, 4>& corners, const Rect& area)
{
    const auto& [bottomLeft, bottomRight, topLeft, topRight] = corners;
    // The comparison is exact: a quad turned even slightly, or by a quarter, fails it and is
    // merely drawn in the usual way.
    const bool upright = bottomLeft.position.x == topLeft.position.x && bottomRight.position.x == topRight.position.x &&
                         bottomLeft.position.y == bottomRight.position.y && topLeft.position.y == topRight.position.y;
    // std::minmax puts mirrored sides in order. It returns references, here into `corners`, so it
    // must not be given temporaries.
    const auto [left, right] = std::minmax(bottomLeft.position.x, bottomRight.position.x);
    const auto [bottom, top] = std::minmax(bottomLeft.position.y, topLeft.position.y);
    return upright && left <= area.minX() && right >= area.maxX() && bottom <= area.minY() && top >= area.maxY();
}

/// The lowest and the highest texture coordinates of the corners.
std::pair<Vec2, Vec2> uvBounds(const std::array<Vertex, 4>& corners)
{
    Vec2 low = corners[0].uv;
    Vec2 high = corners[0].uv;
    for (const Vertex& corner : corners) {
        low = Vec2(std::min(low.x, corner.uv.x), std::min(low.y, corner.uv.y));
        high = Vec2(std::max(high.x, corner.uv.x), std::max(high.y, corner.uv.y));
    }
    return {low, high};
}

} // namespace

void Pass::begin(Texture* target, const Size& extent, const std::optional<Color4F>& clearColor)
{
    _target = target;
    _list.extent = extent;
    _list.clearColor = clearColor;
    // Needs the new extent, from which it works out the visible area. It also closes the batch,
    // which clear() does not: batchFor() would otherwise reach for the last batch of an empty
    // list.
    setClip({});
}

const DrawList& Pass::finish()
{
    // The sort is not stable, so arrival settles ties: depths 0, 1, 0, -1 come out as arrivals 3,
    // 0, 2, 1. Open stencils hold positions in the unsorted list, so they must be ended before
    // this.
    if (!std::ranges::is_sorted(_list.batches, {}, &Batch::globalZ))
        std::ranges::sort(_list.batches, {},
                          [](const Batch& batch) { return std::tuple(batch.globalZ, batch.arrival); });
    return _list;
}

void Pass::clear()
{
    _target.reset();
    _list.vertices.clear();
    _list.indices.clear();
    _list.batches.clear();
    _list.hiddenTextures.clear();
    _stencils.clear();
}

void Pass::addQuad(const Quad& quad, const Transform& transform, const Material& material)
{
    // coversArea() and the indices below rely on this order of corners.
    const std::array corners{transformed(quad.bottomLeft, transform), transformed(quad.bottomRight, transform),
                             transformed(quad.topLeft, transform), transformed(quad.topRight, transform)};
    // Lifted geometry escapes the scissor, so it is tested against the whole surface. With a
    // scissor from 0 to 50 on a surface 100 wide, a quad from 60 to 80 is dropped at depth 0 but
    // kept at depth 1.
    if (isOutside(corners, globalZOf(material) == 0.0f ? _visibleArea : Rect({}, _list.extent)) ||
        skipsUnseen(corners, material))
        return;
    // This has to come before batchFor(), as it empties the lists that the new batch's offsets are
    // taken from.
    if (hidesAllBefore(corners, material))
        hideAllBefore();

    Batch& batch = batchFor(material, corners.size());
    // Indices count from the batch's first vertex, which keeps them within 16 bits. If the batch
    // starts at vertex 70000 and the list holds 70008, the quad gets 8, 9, 10, 10, 9, 11.
    const auto index = [first = _list.vertices.size() - batch.firstVertex](int corner) {
        return static_cast<std::uint16_t>(first + corner);
    };
    const std::array indices{index(0), index(1), index(2), index(2), index(1), index(3)};
    _list.vertices.insert(_list.vertices.end(), corners.begin(), corners.end());
    _list.indices.insert(_list.indices.end(), indices.begin(), indices.end());
    batch.indexCount += indices.size();
}

void Pass::addTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                        const Transform& transform, const Material& material)
{
    // Whole triangles only.
    const std::size_t corners = indices.empty() ? vertices.size() : indices.size();
    // Seven corners give 7 / 3 * 3 = 6, so the odd one is not drawn.
    const std::size_t indexCount = corners / kTriangleCorners * kTriangleCorners;
    // One index out of range drops the whole call, since it would reach vertices of other geometry
    // or past the end.
    if (indexCount == 0 || std::ranges::any_of(indices, [&](std::size_t index) { return index >= vertices.size(); }) ||
        skipsUnseen(vertices, material))
        return;

    Batch& batch = batchFor(material, vertices.size());
    const std::size_t first = _list.vertices.size() - batch.firstVertex;
    for (const Vertex& vertex : vertices)
        _list.vertices.push_back(transformed(vertex, transform));
    for (std::size_t i = 0; i < indexCount; ++i)
        _list.indices.push_back(static_cast<std::uint16_t>(first + (indices.empty() ? i : indices[i])));
    batch.indexCount += indexCount;
}

void Pass::setScissor(const std::optional<Rect>& rect)
{
    // Setting the same scissor again must not close the batch, or it would cost a draw call.
    if (rect == _clip.scissor)
        return;
    Clip clip = _clip;
    clip.scissor = rect;
    setClip(clip);
}

void Pass::beginStencilShape(float alphaThreshold)
{
    // A stencil nested too deeply gets no bit, and so clips nothing.
    const auto bit = static_cast<std::uint8_t>(_stencils.size() < kStencilBits ? 1u << _stencils.size() : 0u);
    // The clip is kept for endStencil() to restore. The batch count marks where the shape starts,
    // which is exact because setClip() below forces a new batch.
    _stencils.push_back({_clip, bit, _list.batches.size()});

    // The shape is not tested against outer stencils; its content is, as that tests the outer bits
    // as well.
    Clip shape{.scissor = _clip.scissor, .effect = Clip::Effect::eSetBit, .shapeBit = bit};
    if (alphaThreshold < Renderer::kNoAlphaTest)
        shape.alphaThreshold = alphaThreshold;
    setClip(shape);
}

void Pass::beginStencilContent(bool inverted)
{
    OpenStencil& stencil = _stencils.back();
    stencil.endShapeBatch = _list.batches.size();

    // Inside a plain stencil of bit 1, an inverted one of bit 2 tests bits 3 and expects 1: within
    // the outer shape, outside the inner.
    Clip content = stencil.outerClip;
    content.testedBits |= stencil.bit;
    if (!inverted)
        content.expectedBits |= stencil.bit;
    setClip(content);
}

void Pass::endStencil()
{
    const OpenStencil stencil = _stencils.back();
    _stencils.pop_back();

    // Drawing the shape again frees its bit, and touches far fewer pixels than clearing the buffer would.
    for (std::size_t i = stencil.firstShapeBatch; i < stencil.endShapeBatch; ++i) {
        // A copy, as push_back() may move the batches. It points at the same vertices and indices,
        // so no geometry is added.
        Batch eraser = _list.batches[i];
        eraser.clip = {.scissor = eraser.clip.scissor, .effect = Clip::Effect::eClearBit, .shapeBit = stencil.bit};
        // Without a new arrival, sorting would put the eraser among the shape's batches, ahead of
        // the content that still needs the bit.
        eraser.arrival = _list.batches.size();
        _list.batches.push_back(std::move(eraser));
    }
    setClip(stencil.outerClip);
}

bool Pass::skipsUnseen(std::span<const Vertex> vertices, const Material& material)
{
    // A stencil's shape counts whatever its colours are.
    if (_clip.effect != Clip::Effect::ePaint || !leavesPixelsAsTheyAre(vertices, material.blend))
        return false;
    std::vector<RefPtr<Texture>>& hidden = _list.hiddenTextures;
    // Compares with the last entry alone: A, A, B, A is noted as A, B, A.
    if (material.texture && (hidden.empty() || hidden.back().get() != material.texture))
        hidden.emplace_back(material.texture);
    return true;
}

bool Pass::hidesAllBefore(const std::array<Vertex, 4>& corners, const Material& material) const
{
    // No stencil may be open, even while its shape is drawn, because it holds positions in the
    // batches that hideAllBefore() clears.
    const bool unclipped = _clip.effect == Clip::Effect::ePaint && _clip.testedBits == 0 && !_clip.scissor &&
                           _stencils.empty() && material.globalZ == 0.0f;
    if (!unclipped || !replacesWhatIsBehind(material.blend) ||
        std::ranges::any_of(corners, [](const Vertex& corner) { return corner.color.a != kOpaque; }) ||
        !coversArea(corners, Rect({}, _list.extent)))
        return false;
    const auto [lowUv, highUv] = uvBounds(corners);
    const bool opaque = !material.texture || material.texture->isOpaqueBetween(lowUv, highUv);
    // What is lifted in front of everything is drawn after the quad.
    return opaque && std::ranges::none_of(_list.batches, [](const Batch& batch) { return batch.globalZ > 0.0f; });
}

void Pass::hideAllBefore()
{
    // The textures move to the hidden list, so the pass still holds them and can report them.
    for (Batch& batch : _list.batches) {
        if (batch.texture)
            _list.hiddenTextures.push_back(std::move(batch.texture));
    }
    _list.batches.clear();
    _list.vertices.clear();
    _list.indices.clear();
    _lastBatchIsOpen = false;
    // Nor does the screen's backdrop show. A target keeps its clearing, which also drops a drawing that waits for it.
    if (!_target)
        _list.clearColor.reset();
}

float Pass::globalZOf(const Material& material) const
{
    // A shape must stay in front of the content that it clips.
    return _clip.effect == Clip::Effect::ePaint ? material.globalZ : 0.0f;
}

Batch& Pass::batchFor(const Material& material, std::size_t vertexCount)
{
    const float globalZ = globalZOf(material);
    if (_lastBatchIsOpen) {
        Batch& last = _list.batches.back();
        // The clip needs no comparison, as a change of it closes the batch. 65532 vertices and 4
        // more just fit, the highest index being 65535.
        if (last.texture == material.texture && last.blend == material.blend && last.globalZ == globalZ &&
            _list.vertices.size() - last.firstVertex + vertexCount <= kMaxBatchVertices)
            return last;
    }
    _lastBatchIsOpen = true;
    return _list.batches.emplace_back(Batch{.texture = material.texture,
                                            .blend = material.blend,
                                            .globalZ = globalZ,
                                            .clip = globalZ == 0.0f ? _clip : Clip{},
                                            .firstVertex = _list.vertices.size(),
                                            .firstIndex = _list.indices.size(),
                                            .arrival = _list.batches.size()});
}

void Pass::setClip(const Clip& clip)
{
    const Rect surface({}, _list.extent);
    _clip = clip;
    _visibleArea = clip.scissor ? surface.intersection(*clip.scissor) : surface;
    _lastBatchIsOpen = false;
}

} // namespace engine
