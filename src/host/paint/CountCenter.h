#pragma once

#include "engine/nodes/Sprite.h"

namespace host {

/// Finds the middle of what a sprite really shows, however much empty picture surrounds it.
class CountCenter {
public:
    void initWithSprite(engine::Sprite& sprite);

    /// The mean place of the visible pixels in the sprite's own space; its centre when it has none.
    engine::Vec2 getCenter() const { return m_centre; }

private:
    engine::Vec2 m_centre{0};
};

}  // namespace host
