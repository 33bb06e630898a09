/*
 * Carries out draw lists with OpenGL ES 2, on the screen or into a texture. Each drawing first
 * brings the list's textures up to date, which may itself draw into some of them, and then binds
 * the destination, clears it, fills the two shared buffers and issues one draw call per batch.
 * OpenGL's bindings and masks are shared by all these steps and are not restored afterwards, so
 * each step sets what it depends on. Device::get has to succeed before anything else here is used,
 * since it makes sure of the context.
 */
#include "engine/render/gl/Device.h"

#include "engine/base/Log.h"
#include "engine/render/View.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr GLuint kAllStencilBits = 0xFF;

/// Applies to the bound texture.
void setSampling(Texture::Filter filter, Texture::Wrap wrap)
{
    const GLint glFilter = filter == Texture::Filter::eLinear ? GL_LINEAR : GL_NEAREST;
    const GLint glWrap = wrap == Texture::Wrap::eRepeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, glWrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, glWrap);
}

Surface makeSurface(int width, int height, const Color4B* pixels)
{
    Surface surface{width, height, GlHandle(GlHandle::Kind::eTexture)};
    glBindTexture(GL_TEXTURE_2D, surface.texture.get());
    // Null pixels reserve storage with undefined contents. Rows of four-byte pixels satisfy
    // OpenGL's default row alignment at any width.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // OpenGL's initial minifying filter expects mipmaps, and none are uploaded here; a texture
    // left with it would be incomplete and sample as black.
    setSampling(Texture::Filter::eNearest, Texture::Wrap::eClamp);
    return surface;
}

Surface makeSurface(const Image& image)
{
    return makeSurface(image.getWidth(), image.getHeight(), image.getPixels().data());
}

/// Clears the bound framebuffer's stencil, and its colours if one is given.
void clear(const std::optional<Color4F>& color)
{
    // glClear obeys the scissor and both write masks, and the last batch drawn may have left any
    // of them restricted.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(kAllStencilBits);
    if (color)
        glClearColor(color->r, color->g, color->b, color->a);
    glClear(GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

Surface makeDrawableSurface(int width, int height)
{
    Surface surface = makeSurface(width, height, nullptr);
    surface.stencil = GlHandle(GlHandle::Kind::eRenderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, surface.stencil.get());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);

    surface.framebuffer = GlHandle(GlHandle::Kind::eFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture.get(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, surface.stencil.get());
    // An incomplete framebuffer is only logged; the caller still gets the surface.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log("Cannot draw into a texture of %d x %d pixels", width, height);
    clear(Color4F{});
    return surface;
}

/// Textures hold their top row first, like pictures; only the window has OpenGL's own order.
bool isTopRowFirst(const Surface& surface)
{
    // The window is recognised by framebuffer 0. A texture that cannot be drawn into has no
    // framebuffer either, so this holds only for surfaces that are drawn to or read.
    return surface.framebuffer.get() != 0;
}

Image readSurface(const Surface& surface)
{
    Image image(surface.width, surface.height);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.get());
    glReadPixels(0, 0, surface.width, surface.height, GL_RGBA, GL_UNSIGNED_BYTE, image.getPixels().data());
    if (!isTopRowFirst(surface))
        image.flipVertically();
    return image;
}

void setEnabled(GLenum capability, bool enabled)
{
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

void applyScissor(const std::optional<Rect>& rect, const Size& extent, const Surface& surface)
{
    setEnabled(GL_SCISSOR_TEST, rect.has_value());
    if (!rect)
        return;
    // Edges are rounded, not widths, so rectangles that share an edge in points also share it in
    // pixels, without a gap or overlap.
    const auto toPixels = [](float points, float pointsAcross, int pixelsAcross) {
        return static_cast<int>(std::lround(std::clamp(points / pointsAcross, 0.0f, 1.0f) * pixelsAcross));
    };
    const int left = toPixels(rect->minX(), extent.width, surface.width);
    const int right = toPixels(rect->maxX(), extent.width, surface.width);
    const int bottom = toPixels(rect->minY(), extent.height, surface.height);
    const int top = toPixels(rect->maxY(), extent.height, surface.height);
    // Scissor rows count from row 0, which is the top in a texture: with a height of 100, a
    // rectangle from 10 to 30 starts at row 70. glScissor rejects negative sizes, hence the lower
    // limit of 0.
    glScissor(left, isTopRowFirst(surface) ? surface.height - top : bottom, std::max(0, right - left),
              std::max(0, top - bottom));
}

void applyStencil(const Clip& clip)
{
    const bool paints = clip.effect == Clip::Effect::ePaint;
    const GLint writtenBits = clip.effect == Clip::Effect::eSetBit ? clip.shapeBit : 0;
    glColorMask(paints, paints, paints, paints);
    // Stencil bits are written only while the test is enabled, so a shape needs it even when it
    // tests no bits.
    setEnabled(GL_STENCIL_TEST, !paints || clip.testedBits != 0);
    glStencilMask(clip.shapeBit);
    // One reference value serves both the comparison, masked by testedBits, and the write, masked
    // by shapeBit. With expected and tested bits 1 and shapeBit 2, setting uses 3: it passes where
    // bit 1 is set and writes only bit 2. Clearing uses 1 and so writes 0 there.
    glStencilFunc(GL_EQUAL, clip.expectedBits | writtenBits, clip.testedBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void applyBlend(const BlendFunc& blend)
{
    setEnabled(GL_BLEND, blend != kBlendReplace);
    glBlendFunc(blendFactorCode(blend.source), blendFactorCode(blend.destination));
}

template <class T>
void fillBuffer(GLenum binding, const GlHandle& buffer, const std::vector<T>& values)
{
    // The buffer stays bound, and drawBatches relies on that for both vertices and indices.
    glBindBuffer(binding, buffer.get());
    glBufferData(binding, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), GL_STREAM_DRAW);
}

} // namespace

Device* Device::get()
{
    // The constructor already creates a texture, so the context must exist first. After a failure
    // the static is still untouched and a later call can try again.
    if (!View::getInstance()->ensureContext())
        return nullptr;
    // Like the context, it lasts as long as the process.
    static Device* const device = new Device();
    return device;
}

// Batches without a texture sample this white pixel, so they need no program of their own.
Device::Device() : _white(makeSurface(Image(1, 1, withAlpha(kWhite, kOpaque)))) {}

void Device::drawToScreen(const DrawList& list)
{
    // This must finish before draw: a texture's pending drawing binds another framebuffer and
    // refills the shared buffers.
    uploadTexturesOf(list);
    draw(list, getScreen());
}

void Device::drawToTexture(const DrawList& list, Texture& target)
{
    // Gives the target its surface and carries out an older pending drawing first, so that the new
    // one lands on top.
    upload(target);
    uploadTexturesOf(list);
    draw(list, *target._surface);
}

void Device::upload(Texture& texture)
{
    if (!texture._surface) {
        texture._surface = std::make_unique<Surface>(
            texture._isTarget ? makeDrawableSurface(texture.getPixelsWide(), texture.getPixelsHigh())
                              : makeSurface(texture.takePixels()));
    }
    // A new surface starts with nearest and clamp; other settings reach it only through this flag.
    if (std::exchange(texture._samplingChanged, false)) {
        glBindTexture(GL_TEXTURE_2D, texture._surface->texture.get());
        setSampling(texture._filter, texture._wrap);
    }
    // The drawing is moved out before it runs. drawToTexture calls upload on the same texture
    // again, and finding nothing pending there ends the recursion.
    if (const std::unique_ptr<DrawList> drawing = std::move(texture._pendingDrawing))
        drawToTexture(*drawing, texture);
}

Image Device::readScreen()
{
    return readSurface(getScreen());
}

Image Device::read(Texture& texture)
{
    // Other textures have no framebuffer, and readSurface would read the window in their place.
    if (!texture._isTarget)
        return {};
    upload(texture);
    return readSurface(*texture._surface);
}

const Surface& Device::getScreen()
{
    const View& view = *View::getInstance();
    const int width = static_cast<int>(view.getFrameSize().width);
    const int height = static_cast<int>(view.getFrameSize().height);
    if (_screen.width != width || _screen.height != height)
        _screen = view.isHeadless() ? makeDrawableSurface(width, height) : Surface{width, height};
    return _screen;
}

void Device::uploadTexturesOf(const DrawList& list)
{
    // The pictures that a frame shows for the first time are decoded together, so that the frame waits for the
    // slowest of them and not for their sum.
    std::vector<Texture*> waiting;
    forEachTexture(list, [&](Texture& texture) {
        // Several batches may share a texture, which must be listed for decoding only once.
        if (!texture._surface && texture.waitsForDecoding() && std::ranges::find(waiting, &texture) == waiting.end())
            waiting.push_back(&texture);
    });
    Texture::decodeAll(waiting);

    forEachTexture(list, [this](Texture& texture) { upload(texture); });
}

void Device::draw(const DrawList& list, const Surface& surface)
{
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.get());
    glViewport(0, 0, surface.width, surface.height);
    clear(list.clearColor);
    fillBuffer(GL_ARRAY_BUFFER, _vertexBuffer, list.vertices);
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, list.indices);
    drawBatches(list, surface);
}

void Device::drawBatches(const DrawList& list, const Surface& surface)
{
    // Points run upwards from 0. With an extent 320 high, y = 320 maps to 1 in the window but to
    // -1 in a texture, which is row 0 and thus keeps the top row first.
    const float up = isTopRowFirst(surface) ? -1.0f : 1.0f;
    const Vec2 scale(2.0f / list.extent.width, up * 2.0f / list.extent.height);
    const Vec2 offset(-1.0f, -up);

    const Program* programInUse = nullptr;
    for (const Batch& batch : list.batches) {
        const Program* program = batch.clip.alphaThreshold ? &_alphaTestProgram : &_plainProgram;
        // Starting from null makes the first batch set scale and offset, which may differ from
        // those of the previous list.
        if (std::exchange(programInUse, program) != program)
            program->use(scale, offset);
        if (batch.clip.alphaThreshold)
            program->setAlphaThreshold(*batch.clip.alphaThreshold);

        applyScissor(batch.clip.scissor, list.extent, surface);
        applyStencil(batch.clip);
        applyBlend(batch.blend);
        // The surface is dereferenced unchecked; uploadTexturesOf has created it before draw is
        // called.
        glBindTexture(GL_TEXTURE_2D, (batch.texture ? *batch.texture->_surface : _white).texture.get());
        // Indices have 16 bits, so counting them from the batch's first vertex lets one list hold
        // more than 65536 vertices.
        Program::pointAtVertices(batch.firstVertex);
        // OpenGL takes the offset into the bound index buffer as a pointer.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>( // NOLINT(performance-no-int-to-ptr)
                           batch.firstIndex * sizeof(std::uint16_t)));
    }
}

} // namespace engine
