/*
 * Does the arithmetic of boxes and affine transforms for layout and drawing. Boxes are combined
 * through their edges, and an empty one stands for nothing at all. Matrices are built as products
 * that read from right to left.
 */
#include "bake/pictures/Geometry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

Box between(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

}  // namespace

// An empty box adds nothing, wherever it lies, so a union can be gathered in a loop that starts
// from Box{}.
Box Box::united(const Box& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Box Box::intersected(const Box& other) const {
    const Box common = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                               std::min(bottom(), other.bottom()));
    // Boxes that lie apart give a negative width or height here.
    return common.isEmpty() ? Box{} : common;
}

Box Box::grown(double margin) const {
    return between(x - margin, y - margin, right() + margin, bottom() + margin);
}

Box Box::roundedOut() const {
    constexpr double slack = 1e-6;  // Rounding errors must not cost a row of pixels.
    // A right edge of 10.0000001 becomes 10 rather than 11.
    return between(std::floor(x + slack), std::floor(y + slack), std::ceil(right() - slack),
                   std::ceil(bottom() - slack));
}

Size Box::pixels(double scale) const {
    // At least one pixel remains of even the thinnest box, and the upper limit keeps the
    // conversion to int from overflowing.
    const auto whole = [&](double length) { return int(std::clamp(std::round(length * scale), 1.0, 1e6)); };
    return {whole(width), whole(height)};
}

std::string Box::text() const {
    return fmt::format("{},{},{},{}", x, y, width, height);
}

// Moves `from` to the origin, scales it and moves it to its place. Neither side of `from` may be
// 0, as both are divisors.
Matrix Matrix::mapping(const Box& from, const Box& to) {
    return translation(to.x, to.y) * Matrix{.a = to.width / from.width, .d = to.height / from.height} *
           translation(-from.x, -from.y);
}

Matrix Matrix::fitting(const Box& from, const Box& to) {
    // For 100 × 50 in 200 × 200 the factor is min(2, 4) = 2, which leaves 50 free above and below.
    return translation(to.x + to.width / 2, to.y + to.height / 2) *
           scaling(std::min(to.width / from.width, to.height / from.height)) *
           translation(-from.x - from.width / 2, -from.y - from.height / 2);
}

Matrix Matrix::operator*(const Matrix& first) const {
    return {a * first.a + c * first.b,     b * first.a + d * first.b,  //
            a * first.c + c * first.d,     b * first.c + d * first.d,  //
            a * first.e + c * first.f + e, b * first.e + d * first.f + f};
}

Box Matrix::bounds(const Box& box) const {
    if (box.isEmpty()) return {};
    // A quarter turn has a = d = 0 and b = 1, c = -1, so a box of 10 × 4 becomes 4 × 10.
    const double width = std::abs(a) * box.width + std::abs(c) * box.height;
    const double height = std::abs(b) * box.width + std::abs(d) * box.height;
    const Point middle{box.x + box.width / 2, box.y + box.height / 2};
    return {a * middle.x + c * middle.y + e - width / 2, b * middle.x + d * middle.y + f - height / 2, width,
            height};
}

double Matrix::stretch() const {
    return std::max(std::hypot(a, b), std::hypot(c, d));
}

std::string Matrix::text() const {
    return fmt::format("matrix({} {} {} {} {} {})", a, b, c, d, e, f);
}

}  // namespace bake
