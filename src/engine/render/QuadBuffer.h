#pragma once

#include <span>

#include "engine/render/Quad.h"

namespace engine {

/// Hands quads to the graphics device, in one draw call.
class QuadBuffer {
public:
    static constexpr size_t kCapacity = 4096;

    QuadBuffer();
    ~QuadBuffer();
    QuadBuffer(const QuadBuffer&) = delete;
    QuadBuffer& operator=(const QuadBuffer&) = delete;

    void draw(std::span<const Quad> quads) const;

private:
    unsigned m_layout = 0;
    unsigned m_vertices = 0;
    unsigned m_indices = 0;
};

}  // namespace engine
