/*
 * Answers questions about the current OpenGL ES context: whether it lists an extension, and
 * whether colour textures can be kept blue first. The second answer comes from a trial with a tiny
 * texture and is then kept for the life of the program, so keepRedFirst counts only before the
 * first keepsBlueFirst.
 */
#include "engine/render/Driver.h"

#include <GLES3/gl3.h>
// The extensions after the core, which they build on.
#include <GLES2/gl2ext.h>

namespace engine::driver {
namespace {

bool s_isRedFirstAskedFor = false;

}  // namespace

bool offers(std::string_view extension) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        // Compares whole names, so an extension whose name merely begins with the one asked for
        // does not match.
        if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)) == extension) return true;
    }
    return false;
}

bool keepsBlueFirst() {
    // The extension promises such textures to sample from; drawing into them is the driver's own affair.
    static const bool kept = [] {
        if (s_isRedFirstAskedFor || !offers("GL_EXT_texture_format_BGRA8888")) return false;
        GLuint texture = 0;
        GLuint framebuffer = 0;
        GLint boundTexture = 0;
        GLint boundFramebuffer = 0;
        // The first call may come while a caller is setting up its own texture, so its bindings
        // are noted and put back.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &boundFramebuffer);
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, 1, 1, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        const bool drawable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
        // Comes after the deletions, because deleting a bound object resets its binding to 0.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(boundFramebuffer));
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundTexture));
        return drawable;
    }();
    return kept;
}

void keepRedFirst() {
    s_isRedFirstAskedFor = true;
}

}  // namespace engine::driver
