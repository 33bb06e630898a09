#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlHandle.h"
#include "engine/render/gl/Program.h"

namespace engine {

/// Carries out draw lists with OpenGL ES 2.
class Device {
public:
    /// Has the view make its context if need be; null when there is none to be had.
    static Device* get();

    void drawToScreen(const DrawList& list);
    void drawToTexture(const DrawList& list, Texture& target);
    /// Brings the texture's pixels, waiting drawing and sampling to the graphics card.
    void upload(Texture& texture);

    Image readScreen();
    Image read(Texture& texture);

private:
    Device();

    /// The window, or headless a surface that stands in for it.
    const Surface& getScreen();
    void uploadTexturesOf(const DrawList& list);
    void draw(const DrawList& list, const Surface& surface);
    void drawBatches(const DrawList& list, const Surface& surface);

    Program _plainProgram{/*alphaTest=*/false};
    Program _alphaTestProgram{/*alphaTest=*/true};
    GlHandle _vertexBuffer{GlHandle::Kind::eBuffer};
    GlHandle _indexBuffer{GlHandle::Kind::eBuffer};
    /// Drawn where a material has no texture.
    Surface _white;
    Surface _screen;
};

} // namespace engine
