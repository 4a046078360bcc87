#pragma once

#include <optional>
#include <string>

#include "bake/pictures/Words.h"

namespace bake {

/// One layer of a composition, as it is written.
struct Layer {
    Where where;
    /// A drawing's path or `@name`.
    std::string source;
    Words groups;
    Words palettes;
    std::optional<Box> clip;
    std::string transform;
    std::optional<Box> fit;
    double opacity = 1;
    bool erases = false;
};

/// Cuts a composition at each `+`.
std::vector<Words> splitLayers(const Where& where, std::span<const std::string> composition);

Layer readLayer(const Where& where, const Words& words);

}  // namespace bake
