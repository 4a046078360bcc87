#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace engine {

/// The system's fonts that draw what the game's own fonts lack, as fontconfig orders them.
class FallbackFonts {
public:
    struct Face {
        std::string file;
        /// Which face of a collection.
        int index = 0;
        /// Draws its glyphs in colours of its own, as emoji fonts do, instead of in the text's colour.
        bool colour = false;

        bool operator<(const Face& other) const {
            return std::tie(file, index, colour) < std::tie(other.file, other.index, other.colour);
        }
    };

    FallbackFonts();
    ~FallbackFonts();
    FallbackFonts(const FallbackFonts&) = delete;
    FallbackFonts& operator=(const FallbackFonts&) = delete;

    /// The first font that has a glyph for the character, bold ones first for bold text. Emoji look first
    /// among the emoji fonts.
    std::optional<Face> find(char32_t c, bool bold);

private:
    struct Sorted;
    Sorted& sorted(bool bold, bool emoji);

    std::map<int, std::unique_ptr<Sorted>> m_sorted;
    std::map<std::pair<char32_t, bool>, std::optional<Face>> m_found;
};

}  // namespace engine
