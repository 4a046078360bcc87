#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// Design points, x to the right and y up.
using Vec2 = glm::vec2;

/// An affine map of the plane.
using Transform = glm::mat3;

struct Size {
    float width = 0;
    float height = 0;

    Vec2 extent() const { return {width, height}; }
    Vec2 centre() const { return extent() / 2.0F; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    Vec2 low() const { return {x, y}; }
    Vec2 high() const { return {x + width, y + height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The edges count as inside.
    bool contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool operator==(const Rect&) const = default;
};

inline Vec2 apply(const Transform& transform, Vec2 point) {
    return Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y + Vec2(transform[2]);
}

/// Scales, then turns clockwise by `degrees`, then moves to `position`.
Transform placement(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0);

/// A transform that flattens the plane has no inverse; all points then map to one that lies in no box.
Transform inverted(const Transform& transform);

/// The upright box around `rect` after the transform.
Rect boundsOf(const Transform& transform, const Rect& rect);

/// What the two share; empty when they do not meet.
Rect intersection(const Rect& a, const Rect& b);

/// The smallest box around both; an empty box adds nothing.
Rect unionOf(const Rect& a, const Rect& b);

}  // namespace engine
