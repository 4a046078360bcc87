/*
 * Parses an SVG file, rejects what would render wrongly without a word, and cuts out
 * self-contained excerpts. The constructor indexes the elements by id and collects the stylesheet
 * first, because the checks of references and fonts rely on both. It also fixes the viewport of
 * the root, which each excerpt then copies. Later, excerpt() calls cut() once for each list of
 * groups and keeps the result.
 */
#include "bake/pictures/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

/// Visits `node` and every element inside it.
void forEachElement(pugi::xml_node node, const auto& visit) {
    if (node.type() != pugi::node_element) return;
    visit(node);
    for (pugi::xml_node child : node.children()) forEachElement(child, visit);
}

// Finds the ids in text such as "url(#glow) url('#rim')", which yields glow and rim. The std::min
// keeps substr() within the text if nothing follows the bracket.
void addUrls(std::string_view text, Words& ids) {
    for (size_t at = 0; (at = text.find("url(", at)) != std::string_view::npos;) {
        at = std::min(text.find_first_not_of(" '\"#", at + 4), text.size());
        ids.emplace_back(text.substr(at, text.find_first_of(" '\")", at) - at));
    }
}

// Adds whole declarations, property name included: "font-family:Quicksand;fill:red" yields
// "font-family:Quicksand". That is enough for isGameFont(), which searches for a name anywhere in
// the string.
void addFamilies(std::string_view css, Words& families) {
    for (const std::string_view property : {"font-family:", "font:"}) {
        for (size_t at = 0; (at = css.find(property, at)) != std::string_view::npos; ++at) {
            families.emplace_back(css.substr(at, css.find_first_of(";}", at) - at));
        }
    }
}

bool isGameFont(const std::string& family) {
    return family.find("Lobster Two") != std::string::npos || family.find("Quicksand") != std::string::npos;
}

/// The ids that the attributes of `element` point at.
Words referencesOf(pugi::xml_node element) {
    Words ids;
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view value = attribute.value();
        // Matches both href and the older xlink:href.
        if (std::string_view(attribute.name()).ends_with("href")) {
            ids.emplace_back(value.substr(value.starts_with('#') ? 1 : 0));
        }
        addUrls(value, ids);
    }
    return ids;
}

pugi::xml_node appendWithoutChildren(pugi::xml_node parent, pugi::xml_node element) {
    pugi::xml_node copy = parent.append_child(element.name());
    for (pugi::xml_attribute attribute : element.attributes()) copy.append_copy(attribute);
    return copy;
}

/// Rebuilds under `root` the groups around `element`, whose transforms, clips and styles it stands in.
pugi::xml_node appendSurroundings(pugi::xml_node root, pugi::xml_node element) {
    const pugi::xml_node parent = element.parent();
    if (parent.parent().type() != pugi::node_element) return root;
    const pugi::xml_node outer = appendSurroundings(root, parent);
    if (!isNamed(parent, "g") && !isNamed(parent, "svg")) return outer;
    pugi::xml_node copy = appendWithoutChildren(outer, parent);
    // The same group may be rebuilt for several elements, and an id must not occur twice on that
    // account. Without "display", a hidden group cannot hide the element that was asked for.
    copy.remove_attribute("id");
    copy.remove_attribute("display");
    return copy;
}

double reachOf(pugi::xml_node element) {
    if (!std::string_view(element.name()).starts_with("fe")) return 0;
    const auto length = [&](const char* name) { return std::abs(element.attribute(name).as_double()); };
    // A Gaussian blur has practically faded out at three standard deviations. A deviation of 4
    // alone thus reaches 12 units.
    return 3 * length("stdDeviation") + length("radius") + length("dx") + length("dy");
}

}  // namespace

Drawing::Drawing(const std::filesystem::path& file) : m_file(file), m_text(readText(file)) {
    // Blanks between the spans of a text are part of it.
    const auto parsed = m_document.load_string(m_text.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) throw BakeError(whereIs(parsed.offset), fmt::format("broken SVG: {}", parsed.description()));

    std::string css;
    std::vector<pugi::xml_node> styles;
    forEachElement(m_document.document_element(), [&](pugi::xml_node element) {
        const std::string id = element.attribute("id").value();
        if (!id.empty() && !m_elements.emplace(id, element).second) {
            throw BakeError(whereIs(element.offset_debug()), fmt::format("the id '{}' is used twice", id));
        }
        if (isNamed(element, "style")) styles.push_back(element);
    });
    // The CSS moves into m_stylesheet, where a palette can recolour it. The emptied elements stay
    // in the document, so excerpts carry none of the CSS.
    for (pugi::xml_node style : styles) {
        for (pugi::xml_node text : style.children()) css += text.value();
        style.remove_children();
    }
    m_stylesheet = Stylesheet(css);
    checkReferences();
    checkFonts();
    readCanvas();
}

Where Drawing::whereIs(ptrdiff_t offset) const {
    return {m_file, lineAt(m_text, offset)};
}

// Must run before the first cut(), which copies the attributes of the root into the excerpt.
void Drawing::readCanvas() {
    pugi::xml_node root = m_document.child("svg");
    if (!root.attribute("viewBox")) throw BakeError({m_file}, "a drawing needs an <svg> with a viewBox");
    m_canvas = toBox({m_file}, root.attribute("viewBox").value());
    // A viewport equal to the viewBox changes no coordinates, and still cuts off what lies outside.
    for (const auto& [name, value] : {std::pair{"x", m_canvas.x},
                                      {"y", m_canvas.y},
                                      {"width", m_canvas.width},
                                      {"height", m_canvas.height}}) {
        root.remove_attribute(name);
        root.append_attribute(name) = value;
    }
    // An overflow of "visible" would let the outside show after all.
    root.remove_attribute("overflow");
}

/// The renderer passes over a reference that leads nowhere, and the picture would just lack something.
void Drawing::checkReferences() const {
    const auto check = [&](pugi::xml_node element, const Words& ids) {
        for (const std::string& id : ids) {
            if (has(id)) continue;
            throw BakeError(whereIs(element.offset_debug()),
                            fmt::format("'{}' is referred to, but is no id in this drawing", id));
        }
    };
    const pugi::xml_node root = m_document.document_element();
    forEachElement(root, [&](pugi::xml_node element) { check(element, referencesOf(element)); });
    // The joined CSS no longer tells which line a reference came from, so an error here points at
    // the root element.
    Words inStyles;
    addUrls(m_stylesheet.text(), inStyles);
    check(root, inStyles);
}

/// For a family that it lacks, the renderer silently takes whatever font the machine has.
void Drawing::checkFonts() const {
    const pugi::xml_node text = m_document.select_node("//text").node();
    if (!text) return;

    Words families;
    addFamilies(m_stylesheet.text(), families);
    forEachElement(m_document.document_element(), [&](pugi::xml_node element) {
        if (const auto family = element.attribute("font-family")) families.emplace_back(family.value());
        addFamilies(element.attribute("style").value(), families);
    });
    // A single declaration without a game font is enough to fail, and so is having none at all.
    // The error names the line of the first text, wherever the declaration stands.
    if (families.empty() || !std::ranges::all_of(families, isGameFont)) {
        throw BakeError(whereIs(text.offset_debug()),
                        R"(text needs the font-family "Lobster Two" or "Quicksand")");
    }
}

bool Drawing::holds(const std::string& outer, const std::string& inner) const {
    // Climbs from `inner` itself, so an element holds itself. Both ids must exist, since at()
    // throws for an unknown one.
    for (pugi::xml_node node = m_elements.at(inner); node; node = node.parent()) {
        if (node == m_elements.at(outer)) return true;
    }
    return false;
}

// The order of `groups` is part of the key, so "a,b" and "b,a" are cut separately. Later
// insertions into a std::map leave references to its entries valid, so callers may keep them.
const Excerpt& Drawing::excerpt(const Words& groups) {
    if (!m_excerpts.contains(groups)) m_excerpts.emplace(groups, cut(groups));
    return m_excerpts.at(groups);
}

Excerpt Drawing::cut(const Words& groups) const {
    const pugi::xml_node original = m_document.document_element();
    pugi::xml_document document;
    pugi::xml_node root = appendWithoutChildren(document, original);
    pugi::xml_node definitions = root.append_child("defs");
    if (groups.empty()) {
        for (pugi::xml_node child : original.children()) {
            // Definitions are not copied wholesale. Those in use are fetched by their ids further
            // down.
            if (!isNamed(child, "defs")) root.append_copy(child);
        }
    }
    for (const std::string& id : groups) {
        const pugi::xml_node element = m_elements.at(id);
        // Removing "display" lets a group that is hidden in the drawing be shown when it is named.
        appendSurroundings(root, element).append_copy(element).remove_attribute("display");
    }

    Excerpt excerpt;
    Words wanted;
    const auto note = [&](pugi::xml_node element) {
        std::ranges::move(referencesOf(element), std::back_inserter(wanted));
        for (const std::string& name : split(element.attribute("class").value(), ' ')) {
            if (m_stylesheet.colours(name)) excerpt.colourClasses.insert(name);
        }
        excerpt.filterReach = std::max(excerpt.filterReach, reachOf(element));
    };
    addUrls(m_stylesheet.text(), wanted);
    // Walks the copies rather than the originals, so the clips and filters of rebuilt surroundings
    // are noted as well.
    forEachElement(root, note);
    // Each copied definition may add further ids to `wanted`: a shape needs a gradient, which in
    // turn needs another gradient for its stops. `copied` keeps shared ones from appearing twice
    // and ends circular references. checkReferences() has made sure that at() finds every id.
    for (std::set<std::string> copied; !wanted.empty();) {
        const std::string id = wanted.back();
        wanted.pop_back();
        if (copied.insert(id).second) forEachElement(definitions.append_copy(m_elements.at(id)), note);
    }

    std::ostringstream svg;
    root.print(svg, "", pugi::format_raw);
    excerpt.svg = svg.str();
    excerpt.hash = std::hash<std::string>{}(excerpt.svg);
    return excerpt;
}

}  // namespace bake
