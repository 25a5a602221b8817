/*
 * Stamps each GL name with the number of the context that it was made in, so that raising the
 * counter once outdates them all. An outdated object gets a new name from its next `ensure`.
 */
#include "engine/render/gl/gl_object.h"

#include <GLES3/gl3.h>

namespace jade {
namespace {

/// Counts the contexts of this process, from 1.
unsigned currentContext = 1;

}  // namespace

bool GlObject::ensure() {
    if (context_ == currentContext) return false;
    context_ = currentContext;
    switch (kind_) {
        case Kind::Buffer: glGenBuffers(1, &id_); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id_); break;
        case Kind::Texture: glGenTextures(1, &id_); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id_); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id_); break;
        case Kind::Program: id_ = glCreateProgram(); break;
    }
    return true;
}

void GlObject::reset() {
    // A name from an abandoned context may denote another object in the current one, so it is
    // dropped without a delete call.
    if (context_ == currentContext) {
        switch (kind_) {
            case Kind::Buffer: glDeleteBuffers(1, &id_); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &id_); break;
            case Kind::Texture: glDeleteTextures(1, &id_); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &id_); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id_); break;
            case Kind::Program: glDeleteProgram(id_); break;
        }
    }
    id_ = 0;
    // The counter starts at 1, so 0 makes the next `ensure` create a name.
    context_ = 0;
}

void GlObject::abandonAll() {
    ++currentContext;
}

}  // namespace jade
