#pragma once

#include <utility>

namespace engine {

/// Owns one OpenGL object.
class GlHandle {
public:
    enum class Kind { eTexture, eFramebuffer, eRenderbuffer, eBuffer, eProgram, eVertexShader, eFragmentShader };

    GlHandle() = default;
    /// Makes a new object.
    explicit GlHandle(Kind kind);
    GlHandle(GlHandle&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
    GlHandle& operator=(GlHandle other) noexcept
    {
        std::swap(_kind, other._kind);
        std::swap(_name, other._name);
        return *this;
    }
    ~GlHandle();

    /// 0 for no object.
    unsigned get() const { return _name; }

private:
    Kind _kind = Kind::eTexture;
    unsigned _name = 0;
};

/// A picture on the graphics card; one that is drawn into has a framebuffer and a stencil buffer too.
struct Surface {
    int width = 0;
    int height = 0;
    GlHandle texture;
    GlHandle framebuffer;
    GlHandle stencil;
};

} // namespace engine
