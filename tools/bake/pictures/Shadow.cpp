#include "bake/pictures/Shadow.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace bake {
namespace {

/// A plum, since grey looks dirty on pastels.
constexpr uint32_t colour = 0x5a2a4e;
constexpr double strength = 0.3;
constexpr int passes = 2;

/// Averages each value with its neighbours in the row, and turns rows into columns for the next pass.
std::vector<float> blurredAndTurned(const std::vector<float>& values, Size size, int radius) {
    std::vector<float> result(values.size());
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            float sum = 0;
            for (int near = std::max(0, x - radius); near <= std::min(size.width - 1, x + radius); ++near) {
                sum += values[y * size.width + near];
            }
            result[x * size.height + y] = sum / float(2 * radius + 1);
        }
    }
    return result;
}

}  // namespace

Image shadowOf(const Image& tool) {
    const Size size = tool.size();
    const int radius = std::clamp(std::min(size.width, size.height) / 30, 1, 3);

    // The tool may touch the edges of its picture. Shrunk by the spread of the blur, its shadow does not.
    Image shape(size);
    const Box inside = Box::of(size).grown(-passes * radius);
    if (!inside.isEmpty()) {
        const Pen pen = shape.pen();
        const cairo_matrix_t shrink = Matrix::mapping(Box::of(size), inside).toCairo();
        cairo_set_matrix(pen.get(), &shrink);
        cairo_set_source_surface(pen.get(), tool.surface(), 0, 0);
        cairo_paint(pen.get());
    }

    std::vector<float> alphas;
    for (int y = 0; y < size.height; ++y) {
        for (const uint32_t pixel : std::as_const(shape).row(y)) alphas.push_back(float(pixel >> 24));
    }
    for (int pass = 0; pass < passes; ++pass) {
        alphas = blurredAndTurned(blurredAndTurned(alphas, size, radius), {size.height, size.width}, radius);
    }

    Image shadow(size);
    auto next = alphas.begin();
    for (int y = 0; y < size.height; ++y) {
        for (uint32_t& pixel : shadow.row(y)) {
            const auto alpha = uint32_t(std::lround(*next++ * strength));
            pixel = alpha;
            for (const int shift : {16, 8, 0}) pixel = pixel << 8 | (colour >> shift & 255) * alpha / 255;
        }
    }
    return shadow;
}

}  // namespace bake
