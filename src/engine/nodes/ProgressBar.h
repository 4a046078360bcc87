#pragma once

#include "engine/nodes/Sprite.h"

namespace engine {

/// A sprite that shows only a share of its picture. It starts empty.
class ProgressBar : public Sprite {
public:
    using Sprite::Sprite;

    float getPercentage() const { return m_percentage; }
    void setPercentage(float percentage);
    /// The point from which the bar grows, as shares of its size.
    void setMidpoint(Vec2 midpoint) { m_midpoint = midpoint; }
    /// How much the width and the height follow the percentage: (1, 0) grows sideways only.
    void setBarChangeRate(Vec2 rate) { m_changeRate = rate; }

private:
    void draw(Renderer& renderer, const DrawState& state) override;

    float m_percentage = 0;
    Vec2 m_midpoint{0};
    Vec2 m_changeRate{1, 0};
};

namespace actions {

Action progressTo(double seconds, float percentage);

}  // namespace actions
}  // namespace engine
