#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

/// Class name to colour.
using Palette = std::map<std::string, std::string>;

/// The CSS of a drawing, with the places in it that a palette may change.
///
/// Colours are replaced where they stand and not overridden by a second sheet, so that the cascade stays as
/// the artist wrote it: a `fill:none` beside or above the class still holds.
class Stylesheet {
public:
    explicit Stylesheet(std::string css = "");

    bool colours(const std::string& className) const;
    std::string recoloured(const Palette& palette) const;
    const std::string& text() const { return m_css; }

private:
    struct Slot {
        std::string className;
        size_t at = 0;
        size_t length = 0;
    };

    void findSlots(std::string_view className, std::string_view declarations);

    std::string m_css;
    std::vector<Slot> m_slots;
};

}  // namespace bake
