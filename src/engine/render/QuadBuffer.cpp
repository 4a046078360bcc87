/*
 * Keeps one vertex array, a fixed index buffer and a vertex buffer that every draw refills, so
 * that a batch of quads goes out in one call. The constructor records the layout and the indices
 * once, and draw() relies on both.
 */
#include "engine/render/QuadBuffer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

namespace engine {

QuadBuffer::QuadBuffer() {
    glGenVertexArrays(1, &m_layout);
    glBindVertexArray(m_layout);

    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < kCapacity; ++quad) {
        // Both triangles share the diagonal from corner 0 to corner 2, so quad 1 gets 4, 5, 6, 4,
        // 6, 7. The last index, 4095 * 4 + 3 = 16383, fits a GLushort.
        for (const size_t corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &m_indices);
    // The vertex array remembers this binding, so it must be bound already, and draw() need not
    // bind the indices again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(),
                 GL_STATIC_DRAW);

    glGenBuffers(1, &m_vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    const auto describe = [](GLuint location, GLint floats, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
            reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL's way
    };
    describe(0, 2, offsetof(Vertex, position));
    describe(1, 2, offsetof(Vertex, uv));
    describe(2, 4, offsetof(Vertex, tint));
}

QuadBuffer::~QuadBuffer() {
    glDeleteVertexArrays(1, &m_layout);
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_indices);
}

// Takes at most kCapacity quads, since there are indices for no more.
void QuadBuffer::draw(std::span<const Quad> quads) const {
    glBindVertexArray(m_layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace engine
