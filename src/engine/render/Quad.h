#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha };

/// Colours already carry their alpha, so as a source factor SrcAlpha is the same as One.
struct BlendFunc {
    BlendFactor source = BlendFactor::SrcAlpha;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kBlendAdd{BlendFactor::SrcAlpha, BlendFactor::One};
inline constexpr BlendFunc kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};

struct Vertex {
    Vec2 position;
    /// (0, 0) is the texture's top-left corner and (1, 1) its bottom-right.
    Vec2 uv;
    Tint tint;
};

/// Four corners, in order around the edge.
using Quad = std::array<Vertex, 4>;

/// `box` under `transform`, showing the part `uv` of a texture.
inline Quad makeQuad(const Transform& transform, const Rect& box, const Tint& tint,
                     const Rect& uv = {0, 0, 1, 1}) {
    const Vec2 origin = apply(transform, box.low());
    const Vec2 across = Vec2(transform[0]) * box.width;
    const Vec2 up = Vec2(transform[1]) * box.height;
    return {{{origin, {uv.x, uv.high().y}, tint},
             {origin + across, uv.high(), tint},
             {origin + across + up, {uv.high().x, uv.y}, tint},
             {origin + up, uv.low(), tint}}};
}

}  // namespace engine
