#pragma once

#include <cairo.h>

#include <string>

namespace bake {

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

/// A rectangle in SVG coordinates, y down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Box of(Size size) { return {0, 0, double(size.width), double(size.height)}; }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    Box united(const Box& other) const;
    Box intersected(const Box& other) const;
    Box grown(double margin) const;
    /// The smallest box of whole numbers that holds this one.
    Box roundedOut() const;
    /// The pixels that the box takes at `scale`.
    Size pixels(double scale = 1) const;
    std::string text() const;
};

/// An affine transform, with its six numbers in SVG's order.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(double x, double y) { return {.e = x, .f = y}; }
    static Matrix scaling(double factor) { return {.a = factor, .d = factor}; }
    /// Lays `from` exactly over `to`.
    static Matrix mapping(const Box& from, const Box& to);
    /// Centres `from` in `to`, as large as it can be without changing its shape.
    static Matrix fitting(const Box& from, const Box& to);

    /// As in a transform list, the right-hand side applies first.
    Matrix operator*(const Matrix& first) const;
    /// The upright box around the transformed `box`.
    Box bounds(const Box& box) const;
    /// The most that either axis is lengthened by.
    double stretch() const;
    cairo_matrix_t toCairo() const { return {a, b, c, d, e, f}; }
    std::string text() const;
};

}  // namespace bake
