/*
 * Passes drawing calls on to the innermost open Pass and hands finished lists to the device or to
 * a target texture. Frames and targets form a stack: each begin pushes a pass with clips of its
 * own, and each end finishes it, uses its list and pops it, so the outer one goes on where it
 * stopped. Drawing without an open pass does nothing, but the end calls need one.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Pass.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/render/gl/Device.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr Color4F kBackdrop{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace

// Defined here because destroying the passes needs the complete Pass, which the header only
// declares.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::beginFrame()
{
    const View& view = *View::getInstance();
    pushPass().begin(nullptr, view.getFrameSize() / view.getScale(), kBackdrop);
}

void Renderer::endFrame()
{
    const DrawList& frame = _pass->finish();
    _drawCallCount = static_cast<int>(frame.batches.size());
    if (Device* device = Device::get())
        device->drawToScreen(frame);
    // The list belongs to the pass and is emptied here, so it must be drawn first. Captures
    // follow, so their callbacks run with the frame already closed.
    popPass();
    saveCaptures();
}

std::vector<Texture*> Renderer::endFrameUndrawn()
{
    std::vector<Texture*> packed;
    forEachTexture(_pass->finish(), [&](Texture& texture) {
        if (texture.waitsForDecoding() && std::ranges::find(packed, &texture) == packed.end())
            packed.push_back(&texture);
    });
    // Drops the pass's hold on its textures, and the returned pointers hold none of their own.
    // Captures stay pending, as nothing was drawn.
    popPass();
    return packed;
}

void Renderer::drawQuad(const Quad& quad, const Transform& transform, const Material& material)
{
    if (_pass)
        _pass->addQuad(quad, transform, material);
}

void Renderer::drawQuads(std::span<const Quad> quads, const Transform& transform, const Material& material)
{
    for (const Quad& quad : quads)
        drawQuad(quad, transform, material);
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                             const Transform& transform, const Material& material)
{
    // Pass takes empty indices to mean that the vertices are triangles by themselves, so an empty
    // indexed call must stop here.
    if (_pass && !indices.empty())
        _pass->addTriangles(vertices, indices, transform, material);
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, const Transform& transform, const Material& material)
{
    // 65536 / 3 * 3 = 65535, so no triangle is split and each piece's indices fit 16 bits. 100000
    // vertices go in pieces of 65535 and 34465.
    constexpr std::size_t kMostAtOnce = Pass::kMaxBatchVertices / 3 * 3;
    for (std::size_t first = 0; _pass && first < vertices.size(); first += kMostAtOnce)
        _pass->addTriangles(vertices.subspan(first, std::min(kMostAtOnce, vertices.size() - first)), {}, transform,
                            material);
}

void Renderer::setScissor(const std::optional<Rect>& rect)
{
    if (_pass)
        _pass->setScissor(rect);
}

std::optional<Rect> Renderer::getScissor() const
{
    return _pass ? _pass->getScissor() : std::nullopt;
}

void Renderer::beginStencilShape(float alphaThreshold)
{
    if (_pass)
        _pass->beginStencilShape(alphaThreshold);
}

void Renderer::beginStencilContent(bool inverted)
{
    if (_pass)
        _pass->beginStencilContent(inverted);
}

void Renderer::endStencil()
{
    if (_pass)
        _pass->endStencil();
}

void Renderer::beginTarget(Texture* target, const std::optional<Color4F>& clearColor)
{
    pushPass().begin(target, target->getContentSize(), clearColor);
}

void Renderer::endTarget()
{
    // The texture must receive the list before popPass() empties it.
    _pass->getTarget()->receive(_pass->finish());
    popPass();
}

Image Renderer::readPixels()
{
    Device* device = Device::get();
    Image image = device ? device->readScreen() : Image();
    for (Color4B& pixel : image.getPixels())
        pixel.a = kOpaque;
    return image;
}

Image Renderer::readPixels(Texture& target)
{
    Device* device = Device::get();
    return device ? device->read(target) : Image();
}

void Renderer::captureScreen(CaptureCallback onCaptured, const std::string& fileName)
{
    _captures.push_back({std::move(onCaptured), Image::getSavePath(fileName)});
}

Pass& Renderer::pushPass()
{
    // A pass is made only when the nesting goes deeper than before. The passes are held by
    // pointer, so `_pass` stays valid when the vector grows.
    if (_openPassCount == _passes.size())
        _passes.push_back(std::make_unique<Pass>());
    _pass = _passes[_openPassCount++].get();
    return *_pass;
}

void Renderer::popPass()
{
    _pass->clear();
    --_openPassCount;
    _pass = _openPassCount > 0 ? _passes[_openPassCount - 1].get() : nullptr;
}

void Renderer::saveCaptures()
{
    if (_captures.empty())
        return;
    // Read once and shared by all the captures. A failed save still calls back, with false.
    const Image frame = readPixels();
    // A callback may ask for another capture, which is then of the next frame.
    for (const Capture& capture : std::exchange(_captures, {})) {
        const bool saved = frame.savePng(capture.path);
        if (capture.onCaptured)
            capture.onCaptured(saved, capture.path);
    }
}

} // namespace engine
