/*
 * Builds the textured, tinted shader program in one of two variants and feeds it vertices. The
 * constructor compiles both shaders, fixes the attribute locations, links, and looks up the
 * uniforms. To draw, `use` comes first, because uniforms are set on the program in use, and
 * `pointAtVertices` reads from whichever vertex buffer is bound at that moment.
 */
#include "engine/render/gl/Program.h"

#include "engine/base/Log.h"
#include "engine/render/Vertex.h"

#include <GLES2/gl2.h>

#include <array>

namespace engine {
namespace {

// Scale and offset map each axis alone: with scale 0.5 and offset -1, x = 4 gives 4 * 0.5 - 1 = 1,
// the right edge of clip space.
constexpr const char* kVertexShader = R"(
attribute vec2 position;
attribute vec4 color;
attribute vec2 uv;
uniform vec4 projection;
varying vec4 tint;
varying vec2 texel;

void main()
{
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    tint = color;
    texel = uv;
})";

// The line break that opens this text is needed: it ends the "#define ALPHA_TEST" line that
// `attachShader` puts in front.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float alphaThreshold;
varying vec4 tint;
varying vec2 texel;

void main()
{
    vec4 pixel = texture2D(picture, texel) * tint;
#ifdef ALPHA_TEST
    if (pixel.a <= alphaThreshold)
        discard;
#endif
    gl_FragColor = pixel;
})";

struct Attribute {
    GLuint location;
    const char* name;
    GLint size;
    GLenum type;
    std::size_t offset;
};

constexpr Attribute kAttributes[] = {
    {0, "position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {1, "color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {2, "uv", 2, GL_FLOAT, offsetof(Vertex, uv)},
};

void attachShader(GLuint program, GlHandle::Kind kind, const char* defines, const char* source)
{
    // The handle deletes the shader on return, but OpenGL keeps an attached shader until its
    // program lets go of it.
    const GlHandle shader(kind);
    const std::array parts{defines, source};
    glShaderSource(shader.get(), parts.size(), parts.data(), nullptr);
    glCompileShader(shader.get());
    glAttachShader(program, shader.get());
}

void logIfUnlinked(GLuint program)
{
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    log("The shader could not be built: %s", reason.data());
}

} // namespace

Program::Program(bool alphaTest)
{
    const GLuint program = _program.get();
    attachShader(program, GlHandle::Kind::eVertexShader, "", kVertexShader);
    attachShader(program, GlHandle::Kind::eFragmentShader, alphaTest ? "#define ALPHA_TEST" : "", kFragmentShader);
    // Bound locations take effect only at the next link, so this has to come before it.
    for (const Attribute& attribute : kAttributes)
        glBindAttribLocation(program, attribute.location, attribute.name);
    glLinkProgram(program);
    logIfUnlinked(program);
    _projection = glGetUniformLocation(program, "projection");
    _alphaThreshold = glGetUniformLocation(program, "alphaThreshold");
}

void Program::use(const Vec2& scale, const Vec2& offset) const
{
    glUseProgram(_program.get());
    glUniform4f(_projection, scale.x, scale.y, offset.x, offset.y);
}

void Program::setAlphaThreshold(float threshold) const
{
    glUniform1f(_alphaThreshold, threshold);
}

void Program::pointAtVertices(std::size_t firstVertex)
{
    for (const Attribute& attribute : kAttributes) {
        // The colour is the one attribute not made of floats, so it is normalised: a byte of 255
        // reaches the shader as 1.0.
        glEnableVertexAttribArray(attribute.location);
        // OpenGL takes the offset into the bound vertex buffer as a pointer.
        glVertexAttribPointer(attribute.location, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(Vertex),
                              reinterpret_cast<const void*>( // NOLINT(performance-no-int-to-ptr)
                                  firstVertex * sizeof(Vertex) + attribute.offset));
    }
}

} // namespace engine
