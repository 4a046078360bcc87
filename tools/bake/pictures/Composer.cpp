/*
 * Turns the words of a composition into figures, either a single one or a series whose items
 * advance together. Each layer takes its source from a drawing file or a named look or set,
 * narrows it to groups, recolours it and places it. Named compositions lead back into the same
 * path, so they are worked out on first use, kept by name, and guarded against containing
 * themselves. Drawings are kept too, and figures point into them, so figures must not outlive
 * their Composer.
 */
#include "bake/pictures/Composer.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "bake/pictures/TransformList.h"

namespace bake {
namespace {

/// Marks an entry as being worked out for as long as it lives.
class Opened {
public:
    // Entries are told apart by address. If a uses b and b uses a, the second visit to a finds it
    // open and reports 'a > b > a'. Entries opened before the repeated one are left out of the
    // message.
    Opened(std::vector<const Entry*>& open, const Entry& entry) : m_open(open) {
        std::string cycle;
        for (auto it = std::ranges::find(open, &entry); it != open.end(); ++it) {
            cycle += (*it)->head.words[1] + " > ";
        }
        if (!cycle.empty()) {
            const std::string& name = entry.head.words[1];
            throw BakeError(entry.head.where, fmt::format("'{}' contains itself: {}{}", name, cycle, name));
        }
        open.push_back(&entry);
    }
    // Removes the last entry, whichever it is, so these objects must end in the reverse order of
    // their making, as locals do, also when an exception passes.
    ~Opened() { m_open.pop_back(); }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;

private:
    std::vector<const Entry*>& m_open;
};

bool isColour(std::string_view text) {
    return (text.size() == 4 || text.size() == 7) && text.starts_with('#') &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

/// Makes `series` as long as `next`, if that is a series too.
void keepInStep(const Where& where, Figures& series, const Figures& next) {
    if (!next.isSeries) return;
    // A single figure is copied to every step, so it fits a series of any length. Two series must
    // already agree: 3 and 4 items are an error.
    if (!series.isSeries) series = {std::vector(next.items.size(), series.items.front()), true};
    if (series.items.size() != next.items.size()) {
        throw BakeError(where, fmt::format("sets of {} and of {} items cannot advance together",
                                           series.items.size(), next.items.size()));
    }
}

/// Narrows every drawing in `figure` to what it shows of `ids`, and notes which of them were `found`.
void pick(Figure& figure, const Words& ids, std::set<std::string>& found) {
    for (Figure& part : figure.parts) {
        // A part that erases keeps its full shape, whichever groups are picked from what it cuts.
        if (!part.erases) pick(part, ids, found);
    }
    if (!figure.excerpt) return;

    Drawing& drawing = *figure.drawing;
    Words kept;
    for (const std::string& id : ids) {
        if (!drawing.has(id)) continue;
        const size_t before = kept.size();
        // An empty list of groups stands for the whole drawing, so the id is taken as it is.
        if (figure.groups.empty()) kept.push_back(id);
        for (const std::string& shown : figure.groups) {
            // The narrower of the two survives. If 'arm' is shown, picking 'hand' inside it leaves
            // 'hand', while picking 'body' around it leaves 'arm'.
            if (drawing.holds(shown, id)) {
                kept.push_back(id);
            } else if (drawing.holds(id, shown)) {
                kept.push_back(shown);
            }
        }
        if (kept.size() > before) found.insert(id);
    }
    // If nothing is left, the excerpt must be null, because the empty groups alone would again
    // mean the whole drawing. Later picks and palettes then pass this figure by.
    figure.excerpt = kept.empty() ? nullptr : &drawing.excerpt(kept);
    figure.groups = std::move(kept);
}

/// Says whether anything took a colour. Only those are kept, so a change to the rest rebakes nothing.
bool recolour(Figure& figure, const Palette& palette) {
    bool changed = false;
    // The |= calls recolour for every part, even after one has changed; a short-circuiting ||
    // would leave the rest uncoloured.
    for (Figure& part : figure.parts) changed |= recolour(part, palette);
    for (const auto& [className, colour] : palette) {
        if (!figure.excerpt || !figure.excerpt->colourClasses.contains(className)) continue;
        figure.palette[className] = colour;
        changed = true;
    }
    return changed;
}

}  // namespace

Figures Composer::compose(const Where& where, std::span<const std::string> words) {
    Figures whole{.items = {Figure{}}};
    for (const Words& layerWords : splitLayers(where, words)) {
        const Figures layer = composeLayer(where, layerWords);
        keepInStep(where, whole, layer);
        // Layers are stacked in the order written. A series of three over a single background
        // gives three figures of two parts each.
        for (size_t n = 0; n < whole.items.size(); ++n) whole.items[n].parts.push_back(layer.at(n));
    }
    return whole;
}

Figures Composer::composeSeries(const Where& where, const std::vector<Line>& lines) {
    if (lines.empty()) throw BakeError(where, "there are no items");
    Figures series{.isSeries = true};
    for (const Line& line : lines) {
        // A line may itself be a series and then adds all its items: one plain line and one that
        // expands to three make a series of four.
        std::ranges::move(compose(line.where, line.words).items, std::back_inserter(series.items));
    }
    return series;
}

Figures Composer::composeLayer(const Where& where, const Words& words) {
    std::vector<Words> variants = expandBraces(where, words);
    Figures result{.items = std::vector<Figure>(std::max<size_t>(variants.size(), 1)),
                   .isSeries = !variants.empty()};
    // Without braces there are no variants, and the words themselves serve as the only one.
    if (variants.empty()) variants.push_back(words);

    std::vector<Layer> layers;
    std::vector<Figures> sources;
    for (const Words& variant : variants) {
        layers.push_back(readLayer(where, variant));
        sources.push_back(sourceOf(layers.back()));
        keepInStep(where, result, sources.back());
    }

    // In a series it is enough that a group or a palette finds something in one item.
    std::set<std::string> groupsFound;
    std::set<std::string> palettesUsed;
    for (size_t n = 0; n < result.items.size(); ++n) {
        // There is either one layer for all items or one for each. A plain layer on a set of four
        // uses layer 0 four times and takes items 0 to 3 of its source.
        const Layer& layer = layers[n % layers.size()];
        Figure figure = sources[n % layers.size()].at(n);
        // Groups go first, since a palette looks for its classes in what the excerpt still shows.
        // A palette that fits only the discarded groups therefore counts as unused.
        if (!layer.groups.empty()) pick(figure, layer.groups, groupsFound);
        for (const std::string& name : layer.palettes) {
            if (recolour(figure, palette(where, name))) palettesUsed.insert(name);
        }
        // Nothing is overwritten here: the source is a bare drawing or a composed whole, which
        // carries such settings on its parts.
        figure.clip = layer.clip;
        figure.transform = readTransform(where, layer.transform);
        figure.fit = layer.fit;
        figure.opacity = layer.opacity;
        figure.erases = layer.erases;
        result.items[n] = std::move(figure);
    }
    for (const Layer& layer : layers) {
        for (const std::string& id : layer.groups) {
            if (groupsFound.contains(id)) continue;
            throw BakeError(where, fmt::format("there is no group '{}' in {}", id, layer.source));
        }
        for (const std::string& name : layer.palettes) {
            if (palettesUsed.contains(name)) continue;
            throw BakeError(where,
                            fmt::format("the palette '{}' recolours nothing in {}", name, layer.source));
        }
    }
    return result;
}

Figures Composer::sourceOf(const Layer& layer) {
    if (layer.source.starts_with('@')) return named(layer.where, layer.source.substr(1));

    const std::filesystem::path file = (layer.where.file.parent_path() / layer.source).lexically_normal();
    if (!m_drawings.contains(file) && !std::filesystem::is_regular_file(file)) {
        throw BakeError(layer.where, fmt::format("there is no drawing {}", layer.source));
    }
    // Each file is loaded once. The figures hold the address of the stored drawing, so the
    // container must not move its elements.
    Drawing& drawing = m_drawings.try_emplace(file, file).first->second;
    for (const std::string& id : layer.groups) {
        if (drawing.has(id)) continue;
        throw BakeError(layer.where, fmt::format("there is no group '{}' in {}", id, layer.source));
    }
    return {.items = {Figure{.drawing = &drawing, .excerpt = &drawing.excerpt({})}}};
}

const Figures& Composer::named(const Where& user, const std::string& name) {
    if (!m_named.contains(name)) {
        const Entry& entry = m_manifests.find(user, NameKind::Composition, name);
        // Must come before define, which may return here through compose and sourceOf. The result
        // is stored only when complete, so a failed definition leaves no entry.
        const Opened opened(m_open, entry);
        m_named.emplace(name, define(entry));
    }
    return m_named.at(name);
}

Figures Composer::define(const Entry& entry) {
    const auto& [where, indented, words] = entry.head;
    if (words[0] == "set") {
        // Checked strictly, as items written on the set's own line would otherwise be dropped
        // unnoticed.
        if (words.size() != 2) throw BakeError(where, "a set has its name, and its items in indented lines");
        return composeSeries(where, entry.body);
    }
    if (words.size() < 3 || words[2] != ":" || !entry.body.empty()) {
        throw BakeError(where, "expected 'look NAME : COMPOSITION' on one line, which \\ may continue");
    }
    return compose(where, std::span(words).subspan(3));
}

Palette Composer::palette(const Where& user, const std::string& name) const {
    const Entry& entry = m_manifests.find(user, NameKind::Palette, name);
    Palette colours;
    const auto read = [&](const Line& line, size_t first) {
        for (const std::string& word : std::span(line.words).subspan(first)) {
            const Words sides = split(word, '=');
            if (sides.size() != 2 || !isColour(sides[1])) {
                throw BakeError(line.where, fmt::format("'{}' is not class=#rrggbb", word));
            }
            colours[sides[0]] = sides[1];
        }
    };
    // Colours may follow the name or fill the indented lines. They are read from top to bottom, so
    // a class given twice keeps its last colour.
    read(entry.head, 2);
    for (const Line& line : entry.body) read(line, 0);
    return colours;
}

Matrix Composer::transform(const Where& user, const std::string& name) {
    const Entry& entry = m_manifests.find(user, NameKind::Transform, name);
    if (entry.head.words.size() != 3 || !entry.body.empty()) {
        throw BakeError(entry.head.where, "expected 'transform NAME \"TRANSFORM LIST\"'");
    }
    // The list may name other transforms, which come back here through readTransform; the guard
    // stops one that leads to itself.
    const Opened opened(m_open, entry);
    return readTransform(entry.head.where, entry.head.words[2]);
}

Matrix Composer::readTransform(const Where& where, std::string_view list) {
    return toTransform(where, list, [&](const std::string& name) { return transform(where, name); });
}

}  // namespace bake
