#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/gl/GlHandle.h"

#include <cstddef>

namespace engine {

/// The shader that multiplies a texture by the vertex colours. The alpha test is a variant of its own, because a
/// shader that may discard pixels is slower even when it does not.
class Program {
public:
    explicit Program(bool alphaTest);

    /// Points are multiplied by `scale` and moved by `offset` to give clip space.
    void use(const Vec2& scale, const Vec2& offset) const;
    void setAlphaThreshold(float threshold) const;
    /// Feeds the shaders from the bound buffer of Vertex values, starting at `firstVertex`.
    static void pointAtVertices(std::size_t firstVertex);

private:
    GlHandle _program{GlHandle::Kind::eProgram};
    int _projection = -1;
    int _alphaThreshold = -1;
};

} // namespace engine
