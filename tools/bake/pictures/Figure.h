#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/pictures/Drawing.h"

namespace bake {

/// A layer or a composition with every name looked up: all that the painter needs.
struct Figure {
    /// Either a drawing, which the `Composer` owns…
    Drawing* drawing = nullptr;
    Words groups;
    const Excerpt* excerpt = nullptr;
    Palette palette;
    /// …or other figures, back to front.
    std::vector<Figure> parts;

    std::optional<Box> clip;
    Matrix transform;
    std::optional<Box> fit;
    double opacity = 1;
    bool erases = false;

    /// The canvas of the first drawing.
    Box canvas() const;
    /// Differs for any two figures that may look different, and names no file.
    std::string recipe() const;
};

}  // namespace bake
