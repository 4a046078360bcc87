#pragma once

#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"

namespace host {

/// What the node and all below it draw in an area of its own space, at one pixel to a point.
engine::Bitmap pixelsOf(engine::Node& node, const engine::Rect& area);

inline engine::Color pixelOf(engine::Node& node, engine::Vec2 point) {
    return pixelsOf(node, engine::Rect::between(point - 0.5F, point + 0.5F)).at(0, 0);
}

/// A faint glow or shadow is not part of a shape.
inline bool isVisible(engine::Color pixel) {
    return pixel.a > 255 / 10;
}

}  // namespace host
