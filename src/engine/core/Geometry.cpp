/*
 * Builds and inverts transforms of the plane, and measures and combines upright boxes.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <initializer_list>

namespace engine {

Transform placement(Vec2 position, Vec2 scale, float degrees) {
    const float cosine = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
    const float sine = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
    // These are columns, as glm stores them. At 90 degrees and scale 1 the point (1, 0) goes to
    // (0, -1), which is clockwise with y up.
    return {{cosine * scale.x, -sine * scale.x, 0}, {sine * scale.y, cosine * scale.y, 0}, {position, 1}};
}

Transform inverted(const Transform& transform) {
    constexpr float kNowhere = -1e9F;
    if (std::abs(glm::determinant(transform)) < 1e-12F) return placement({kNowhere, kNowhere}, {0, 0});
    return glm::inverse(transform);
}

Rect boundsOf(const Transform& transform, const Rect& rect) {
    Vec2 low = apply(transform, rect.low());
    Vec2 high = low;
    // After a turn any corner can be the outermost, so all four are measured.
    for (const Vec2 corner : {Vec2{rect.high().x, rect.y}, Vec2{rect.x, rect.high().y}, rect.high()}) {
        low = glm::min(low, apply(transform, corner));
        high = glm::max(high, apply(transform, corner));
    }
    return Rect::between(low, high);
}

Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.low(), b.low());
    // Spans 0 to 2 and 5 to 6 give low 5 and high 5, a width of 0 and not a negative one.
    return Rect::between(low, glm::max(low, glm::min(a.high(), b.high())));
}

Rect unionOf(const Rect& a, const Rect& b) {
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return Rect::between(glm::min(a.low(), b.low()), glm::max(a.high(), b.high()));
}

}  // namespace engine
