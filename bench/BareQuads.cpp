/*
 * Draws textured quads into a texture of its own through a framebuffer, with one shader program,
 * one vertex array and one buffer that is refilled on every draw. The constructor builds these
 * once, and draw turns boxes into vertices, sets the OpenGL state that it relies on and waits for
 * the result. The program is created as a member's initial value, so a context must be current
 * before a BareQuads is constructed.
 */
#include "BareQuads.h"

namespace bench {
using engine::Vec2;
namespace {

void attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

GLuint makeTexture(glm::ivec2 size, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter wants mipmaps. With level 0 alone the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

BareQuads::BareQuads(engine::Size frame, const engine::Bitmap& picture) : m_frame(frame) {
    attach(m_program, GL_VERTEX_SHADER, R"(#version 300 es
        layout(location = 0) in vec4 corner;
        out vec2 uv;
        void main() { uv = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); })");
    attach(m_program, GL_FRAGMENT_SHADER, R"(#version 300 es
        precision highp float;
        uniform highp sampler2D picture;
        in vec2 uv;
        out vec4 result;
        void main() { result = texture(picture, uv); })");
    glLinkProgram(m_program);

    m_picture = makeTexture({picture.width(), picture.height()}, picture.pixels().data());
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           makeTexture(frame.extent(), nullptr), 0);

    glGenVertexArrays(1, &m_layout);
    glBindVertexArray(m_layout);
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glEnableVertexAttribArray(0);
    // Stride 0 means four tightly packed floats. The vertex array remembers m_buffer as their
    // source, so draw can refill that buffer without describing it again.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void BareQuads::draw(std::span<const engine::Rect> boxes) {
    m_vertices.clear();
    for (const engine::Rect& box : boxes) {
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // Maps frame units to OpenGL's -1 to 1. In a frame of 200 by 100, a box from (50, 25)
            // sized 100 by 50 has its uv (1, 0) corner at (150, 25), which becomes (0.5, -0.5).
            const Vec2 place = (box.low() + uv * box.size().extent()) / m_frame.extent() * 2.0F - 1.0F;
            m_vertices.insert(m_vertices.end(), {place.x, place.y, uv.x, uv.y});
        }
    }
    // Whatever drew last may have left a clip, a mask or another texture unit behind.
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(m_frame.width), static_cast<GLsizei>(m_frame.height));
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(m_program);
    glBindTexture(GL_TEXTURE_2D, m_picture);
    glEnable(GL_BLEND);
    // The source colour is added unscaled, so it counts as already multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(m_vertices) * sizeof(float), m_vertices.data(), GL_STREAM_DRAW);
    // A box gives six vertices of four floats: two boxes make 48 floats, hence 12 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size() / 4));
    glFinish();
}

}  // namespace bench
