#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "bake/pictures/Figure.h"
#include "bake/pictures/Layer.h"
#include "bake/pictures/Manifests.h"

namespace bake {

/// What a composition stands for: one figure, or a series of them if a set or braces take part.
struct Figures {
    std::vector<Figure> items;
    bool isSeries = false;

    /// A single figure goes with every item of a series.
    const Figure& at(size_t index) const { return items[isSeries ? index : 0]; }
};

/// Turns the words of compositions into figures, reading drawings and looking up names as they are met.
class Composer {
public:
    explicit Composer(const Manifests& manifests) : m_manifests(manifests) {}

    Figures compose(const Where& where, std::span<const std::string> words);
    /// The items of all `lines`, one after another.
    Figures composeSeries(const Where& where, const std::vector<Line>& lines);

    const Figures& named(const Where& user, const std::string& name);
    Palette palette(const Where& user, const std::string& name) const;
    Matrix transform(const Where& user, const std::string& name);

private:
    Figures composeLayer(const Where& where, const Words& words);
    Figures sourceOf(const Layer& layer);
    Figures define(const Entry& entry);
    Matrix readTransform(const Where& where, std::string_view list);

    const Manifests& m_manifests;
    std::map<std::filesystem::path, Drawing> m_drawings;
    std::map<std::string, Figures> m_named;
    /// The entries being worked out, outermost first. Meeting one of them again is a cycle.
    std::vector<const Entry*> m_open;
};

}  // namespace bake
