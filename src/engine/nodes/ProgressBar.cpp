/*
 * Cuts the sprite down to the part that its percentage reveals, and offers an action that moves
 * the percentage.
 */
#include "engine/nodes/ProgressBar.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace engine {

void ProgressBar::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.0F, 100.0F);
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    // At 25 percent, with the default rate and midpoint, (0.75, 0) is hidden and the part runs
    // from (0, 0) to (0.25, 1).
    const Vec2 hidden = m_changeRate * (1 - m_percentage / 100);
    drawPart(renderer, state, Rect::between(hidden * m_midpoint, 1.0F - hidden * (1.0F - m_midpoint)));
}

Action actions::progressTo(double seconds, float percentage) {
    return tween(seconds, [=](Node& node) {
        auto& bar = dynamic_cast<ProgressBar&>(node);
        return [&bar, percentage, from = bar.getPercentage()](float progress) {
            bar.setPercentage(std::lerp(from, percentage, progress));
        };
    });
}

}  // namespace engine
