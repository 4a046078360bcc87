/*
 * Finds the canvas of a figure and describes its look as text, in both cases descending through
 * nested parts to the drawings.
 */
#include "bake/pictures/Figure.h"

#include <fmt/format.h>

namespace bake {

Box Figure::canvas() const {
    if (drawing) return drawing->canvas();
    return parts.empty() ? Box{} : parts.front().canvas();
}

std::string Figure::recipe() const {
    std::string content;
    if (excerpt) {
        // Hashes the CSS after recolouring, so palettes that lead to the same colours give the
        // same recipe.
        const std::string css = drawing->stylesheet().recoloured(palette);
        content = fmt::format("{:x} {:x}", excerpt->hash, std::hash<std::string>{}(css));
    }
    for (const Figure& part : parts) content += part.recipe();
    return fmt::format("({} {} {} {} {} {})", content, clip.value_or(Box{}).text(), transform.text(),
                       fit.value_or(Box{}).text(), opacity, erases);
}

}  // namespace bake
