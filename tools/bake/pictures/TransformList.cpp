/*
 * Multiplies the steps of an SVG transform list into one matrix, from left to right, so that the
 * last step written is the first to act on a point. A step is either `@name`, looked up through
 * the callback, or a function whose numbers `step` turns into a matrix. The finished product must
 * be invertible.
 */
#include "bake/pictures/TransformList.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "bake/pictures/Words.h"

namespace bake {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

Matrix rotation(double degrees) {
    const double cos = std::cos(radians(degrees));
    const double sin = std::sin(radians(degrees));
    return {cos, sin, -sin, cos};
}

// Gives nothing for an unknown name or a wrong count of numbers, which the caller reports as one
// and the same error.
std::optional<Matrix> step(std::string_view name, const std::vector<double>& n) {
    const size_t count = n.size();
    if (name == "matrix" && count == 6) return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate" && count == 1) return Matrix::translation(n[0], 0);
    if (name == "translate" && count == 2) return Matrix::translation(n[0], n[1]);
    if (name == "scale" && count == 1) return Matrix::scaling(n[0]);
    if (name == "scale" && count == 2) return Matrix{.a = n[0], .d = n[1]};
    if (name == "rotate" && count == 1) return rotation(n[0]);
    if (name == "rotate" && count == 3) {
        // Moves the pivot to the origin, turns, and moves it back.
        return Matrix::translation(n[1], n[2]) * rotation(n[0]) * Matrix::translation(-n[1], -n[2]);
    }
    if (name == "skewX" && count == 1) return Matrix{.c = std::tan(radians(n[0]))};
    if (name == "skewY" && count == 1) return Matrix{.b = std::tan(radians(n[0]))};
    return std::nullopt;
}

}  // namespace

Matrix toTransform(const Where& where, std::string_view list,
                   const std::function<Matrix(const std::string& name)>& named) {
    Matrix all;
    for (size_t at = 0; (at = list.find_first_not_of(" ,", at)) != std::string_view::npos;) {
        const size_t nameEnd = std::min(list.find_first_of(" ,(", at), list.size());
        const std::string name(list.substr(at, nameEnd - at));
        if (name.starts_with('@')) {
            all = all * named(name.substr(1));
            at = nameEnd;
            continue;
        }
        const size_t open = list.find_first_not_of(' ', nameEnd);
        const size_t close = list.find(')', nameEnd);
        std::optional<Matrix> next;
        // A `)` found from `nameEnd` on means that something other than a blank stands there, so
        // `open` is a valid index once `close` has been checked.
        if (close != std::string_view::npos && list[open] == '(') {
            next = step(name, toNumbers(where, list.substr(open + 1, close - open - 1)));
        }
        if (!next) throw BakeError(where, fmt::format("'{}' is not a transform", list.substr(at)));
        all = all * *next;
        at = close + 1;
    }
    // The determinant is the factor by which areas grow. For `matrix(1,2,2,4,0,0)` it is 1*4 - 2*2
    // = 0, and such a transform cannot be undone.
    if (std::abs(all.a * all.d - all.b * all.c) < 1e-12) {
        throw BakeError(where, fmt::format("the transform '{}' flattens everything", list));
    }
    return all;
}

}  // namespace bake
