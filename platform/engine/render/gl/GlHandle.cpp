/*
 * Pairs each kind of OpenGL object with the calls that make and delete it. The constructor stores
 * the name that OpenGL gives out and the destructor passes it to the matching delete call, so both
 * need a current context.
 */
#include "engine/render/gl/GlHandle.h"

#include <GLES2/gl2.h>

namespace engine {

GlHandle::GlHandle(Kind kind) : _kind(kind)
{
    switch (kind) {
    case Kind::eTexture: glGenTextures(1, &_name); break;
    case Kind::eFramebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::eRenderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::eBuffer: glGenBuffers(1, &_name); break;
    case Kind::eProgram: _name = glCreateProgram(); break;
    case Kind::eVertexShader: _name = glCreateShader(GL_VERTEX_SHADER); break;
    case Kind::eFragmentShader: _name = glCreateShader(GL_FRAGMENT_SHADER); break;
    }
}

GlHandle::~GlHandle()
{
    // A default-made or moved-from handle holds 0 and goes without calling OpenGL.
    if (_name == 0)
        return;
    switch (_kind) {
    case Kind::eTexture: glDeleteTextures(1, &_name); break;
    case Kind::eFramebuffer: glDeleteFramebuffers(1, &_name); break;
    case Kind::eRenderbuffer: glDeleteRenderbuffers(1, &_name); break;
    case Kind::eBuffer: glDeleteBuffers(1, &_name); break;
    case Kind::eProgram: glDeleteProgram(_name); break;
    case Kind::eVertexShader:
    case Kind::eFragmentShader: glDeleteShader(_name); break;
    }
}

} // namespace engine
