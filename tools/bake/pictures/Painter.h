#pragma once

#include "bake/pictures/Figure.h"
#include "bake/pictures/Image.h"

namespace bake {

/// Below this alpha nobody sees a pixel, so the far tail of a blur does not widen a frame.
constexpr unsigned visibleAlpha = 3;

/// Renders `figure` from its vectors; `view` leads from its coordinates to pixels.
Image paint(const Figure& figure, const Matrix& view, Size size);

/// The whole points of the figure's canvas that hold all that it draws there. Empty if it draws nothing.
Box cropOf(const Figure& figure);

}  // namespace bake
