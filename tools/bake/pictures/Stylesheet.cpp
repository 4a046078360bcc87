/*
 * Finds the colours in a drawing's CSS once, on construction, and swaps them by class name on
 * demand. The constructor strips comments, walks the rules and hands those whose selector starts
 * with a dot to `findSlots`, which notes where their colour values stand. `recoloured` then edits
 * a copy, so one stylesheet can serve several palettes. The slots are offsets into `m_css`, which
 * must not change once they are found.
 */
#include "bake/pictures/Stylesheet.h"

#include <algorithm>
#include <ranges>

namespace bake {
namespace {

constexpr size_t none = std::string_view::npos;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// A comment that is never closed swallows the rest of the text.
std::string withoutComments(std::string css) {
    for (size_t open; (open = css.find("/*")) != none;) {
        const size_t close = css.find("*/", open + 2);
        css.erase(open, close == none ? none : close + 2 - open);
    }
    return css;
}

bool setsColour(std::string_view property, std::string_view value) {
    return (property == "fill" || property == "stroke" || property.ends_with("color")) && value != "none" &&
           !value.starts_with("url(");
}

}  // namespace

Stylesheet::Stylesheet(std::string css) : m_css(withoutComments(std::move(css))) {
    std::string_view rest = m_css;
    for (size_t close; (close = rest.find('}')) != none; rest.remove_prefix(close + 1)) {
        const size_t open = rest.find('{');
        // With no `{` before it, this `}` ends an outer block such as `@media` and has no
        // declarations of its own.
        if (open > close) continue;
        const std::string_view selector = trimmed(rest.substr(0, open));
        if (selector.starts_with('.')) findSlots(selector.substr(1), rest.substr(open + 1, close - open - 1));
    }
}

// For `.a{fill:red}` the class `a` gets a slot at 8 with length 3. `declarations` must be a view
// into `m_css`, as the offset is the distance between their pointers.
void Stylesheet::findSlots(std::string_view className, std::string_view declarations) {
    for (size_t start = 0; start <= declarations.size();) {
        const size_t end = std::min(declarations.find(';', start), declarations.size());
        const std::string_view declaration = declarations.substr(start, end - start);
        start = end + 1;
        const size_t colon = declaration.find(':');
        if (colon == none) continue;
        const std::string_view value = trimmed(declaration.substr(colon + 1));
        if (setsColour(trimmed(declaration.substr(0, colon)), value)) {
            m_slots.push_back({std::string(className), size_t(value.data() - m_css.data()), value.size()});
        }
    }
}

bool Stylesheet::colours(const std::string& className) const {
    return std::ranges::find(m_slots, className, &Slot::className) != m_slots.end();
}

std::string Stylesheet::recoloured(const Palette& palette) const {
    std::string css = m_css;
    // From the back, so that each replacement leaves the places of those before it as they were.
    for (auto slot = m_slots.rbegin(); slot != m_slots.rend(); ++slot) {
        const auto colour = palette.find(slot->className);
        if (colour != palette.end()) css.replace(slot->at, slot->length, colour->second);
    }
    return css;
}

}  // namespace bake
