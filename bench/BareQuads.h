#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

namespace bench {

/// The least that OpenGL ES needs to clear a frame and blend textured quads onto it in one call. It shares no
/// code with the engine, whose yardstick it is.
class BareQuads {
public:
    BareQuads(engine::Size frame, const engine::Bitmap& picture);

    /// Draws to completion.
    void draw(std::span<const engine::Rect> boxes);

private:
    engine::Size m_frame;
    GLuint m_program = glCreateProgram();
    GLuint m_picture = 0;
    GLuint m_framebuffer = 0;
    GLuint m_layout = 0;
    GLuint m_buffer = 0;
    std::vector<float> m_vertices;
};

}  // namespace bench
