#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>

#include "bake/core/Source.h"
#include "bake/pictures/Geometry.h"
#include "bake/pictures/Stylesheet.h"
#include "bake/pictures/Words.h"

namespace bake {

/// Some elements of a drawing, with all they refer to and nothing else. Work on one group of a large file
/// therefore leaves the pictures made from its other groups fresh.
struct Excerpt {
    /// An `<svg>` element to nest in another, whose units are those of the canvas.
    std::string svg;
    size_t hash = 0;
    /// The classes in use here that a palette can change.
    std::set<std::string> colourClasses;
    /// How far a blur or an offset carries colour.
    double filterReach = 0;
};

/// One SVG file, read and checked.
class Drawing {
public:
    explicit Drawing(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return m_file; }
    const Box& canvas() const { return m_canvas; }
    const Stylesheet& stylesheet() const { return m_stylesheet; }

    bool has(const std::string& id) const { return m_elements.contains(id); }
    /// Whether the element `inner` is `outer` or lies inside it.
    bool holds(const std::string& outer, const std::string& inner) const;

    /// The elements `groups` in their places, or the whole drawing if there are none. The excerpt lives as
    /// long as the drawing.
    const Excerpt& excerpt(const Words& groups);

private:
    Where whereIs(ptrdiff_t offset) const;
    void readCanvas();
    void checkReferences() const;
    void checkFonts() const;
    Excerpt cut(const Words& groups) const;

    std::filesystem::path m_file;
    std::string m_text;
    pugi::xml_document m_document;
    Box m_canvas;
    Stylesheet m_stylesheet;
    std::map<std::string, pugi::xml_node> m_elements;
    std::map<Words, Excerpt> m_excerpts;
};

}  // namespace bake
