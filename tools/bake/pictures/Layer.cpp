/*
 * Breaks the words of a composition into layers at each "+", and reads the options of a single
 * layer into a Layer.
 */
#include "bake/pictures/Layer.h"

#include <algorithm>

namespace bake {

std::vector<Words> splitLayers(const Where& where, std::span<const std::string> composition) {
    std::vector<Words> layers(1);
    for (const std::string& word : composition) {
        if (word == "+") {
            layers.emplace_back();
        } else {
            layers.back().push_back(word);
        }
    }
    // Since the list starts with one empty layer, this catches an empty composition as well as a
    // "+" at either end or two in a row.
    if (std::ranges::any_of(layers, &Words::empty)) throw BakeError(where, "a layer is missing");
    return layers;
}

// `words` must not be empty, which splitLayers() ensures for its results. The first word is the
// source, and the rest must all be known options.
Layer readLayer(const Where& where, const Words& words) {
    Layer layer{.where = where, .source = words.front()};
    Options options(where, std::span(words).subspan(1));
    if (const auto groups = options.take("groups")) layer.groups = split(*groups, ',');
    if (const auto palettes = options.take("palette")) layer.palettes = split(*palettes, ',');
    if (const auto clip = options.take("clip")) layer.clip = toBox(where, *clip);
    if (const auto transform = options.take("transform")) layer.transform = *transform;
    if (const auto fit = options.take("fit")) layer.fit = toBox(where, *fit);
    if (const auto opacity = options.take("opacity")) layer.opacity = toNumber(where, *opacity);
    layer.erases = options.takeFlag("erase");
    options.expectNoMore("a layer");
    if (layer.opacity < 0 || layer.opacity > 1) throw BakeError(where, "an opacity lies between 0 and 1");
    return layer;
}

}  // namespace bake
