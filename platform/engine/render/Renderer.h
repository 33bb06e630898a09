#pragma once

#include "engine/base/Singleton.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/Image.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Pass;
class Texture;

/// What geometry is drawn with.
struct Material {
    /// Null draws the vertex colours alone.
    Texture* texture = nullptr;
    BlendFunc blend;
    /// Anything but 0 lifts the geometry out of its clips, to be drawn before (negative) or after all the rest.
    float globalZ = 0.0f;
};

/// Gathers what the nodes draw into batches, and sends them to the screen or into a texture. Consecutive geometry of
/// one material is one draw call. Coordinates are design points.
class Renderer : public Singleton<Renderer> {
public:
    /// An alpha threshold that lets a stencil's whole geometry count, whatever its pixels are.
    static constexpr float kNoAlphaTest = 1.0f;

    using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;

    // A frame: begin, visit the scene, end, then View::present().
    void beginFrame();
    void endFrame();
    /// Of the last frame.
    int getDrawCallCount() const { return _drawCallCount; }
    /// Ends a frame without drawing it, and tells which of the pictures that it would show are still packed.
    std::vector<Texture*> endFrameUndrawn();

    // Geometry, which is copied. It is dropped outside a frame or target, and so are quads that lie out of sight.
    void drawQuad(const Quad& quad, const Transform& transform, const Material& material);
    void drawQuads(std::span<const Quad> quads, const Transform& transform, const Material& material);
    /// Every three indices are a triangle.
    void drawTriangles(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const Transform& transform, const Material& material);
    /// Every three vertices are a triangle.
    void drawTriangles(std::span<const Vertex> vertices, const Transform& transform, const Material& material);

    /// Confines what is drawn from now on to a rectangle, or with nothing lifts that.
    void setScissor(const std::optional<Rect>& rect);
    std::optional<Rect> getScissor() const;

    // Stencils, which nest eight deep: begin the shape, draw it, begin the content, draw that, end.
    /// Only the shape's pixels with an alpha above the threshold count.
    void beginStencilShape(float alphaThreshold = kNoAlphaTest);
    void beginStencilContent(bool inverted);
    void endStencil();

    // Drawing into a texture from Texture::createTarget(), within a frame or outside one.
    /// Without a colour to clear to, the texture keeps its picture.
    void beginTarget(Texture* target, const std::optional<Color4F>& clearColor);
    void endTarget();

    // Reading back. The pictures are empty when there is no graphics context to be had.
    /// The last frame, opaque and in frame pixels. With a window, ask before it is presented.
    Image readPixels();
    Image readPixels(Texture& target);
    /// Saves the next frame as a PNG file; a relative name lies in the writable folder.
    void captureScreen(CaptureCallback onCaptured, const std::string& fileName);
    bool isCapturePending() const { return !_captures.empty(); }

private:
    friend class Singleton<Renderer>;

    struct Capture {
        CaptureCallback onCaptured;
        std::string path;
    };

    Renderer();
    ~Renderer();

    Pass& pushPass();
    void popPass();
    void saveCaptures();

    /// The frame and the targets begun within it. Ended passes stay, so that their memory is used again.
    std::vector<std::unique_ptr<Pass>> _passes;
    std::size_t _openPassCount = 0;
    Pass* _pass = nullptr;
    std::vector<Capture> _captures;
    int _drawCallCount = 0;
};

} // namespace engine
