#pragma once

#include <functional>
#include <string>

#include "bake/core/Source.h"
#include "bake/pictures/Geometry.h"

namespace bake {

/// Reads an SVG transform list. `named` gives the transform that an `@name` in it stands for.
Matrix toTransform(const Where& where, std::string_view list,
                   const std::function<Matrix(const std::string& name)>& named);

}  // namespace bake
