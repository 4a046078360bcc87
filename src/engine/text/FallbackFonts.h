#pragma once

#include <array>
#include <future>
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

    /// Starts sorting the system's fonts on a thread of its own: the first sort reads fontconfig's
    /// configuration and caches, which would cost the frame that first needs a fallback several
    /// milliseconds.
    FallbackFonts();
    ~FallbackFonts();
    FallbackFonts(const FallbackFonts&) = delete;
    FallbackFonts& operator=(const FallbackFonts&) = delete;

    /// The first font that has a glyph for the character, bold ones first for bold text. Emoji look first
    /// among the emoji fonts.
    std::optional<Face> find(char32_t c, bool bold);

private:
    struct Sorted;
    /// Regular, bold, regular emoji and bold emoji.
    using Lists = std::array<std::unique_ptr<Sorted>, 4>;
    static Lists sortAll();
    const Sorted& sorted(bool bold, bool emoji);

    std::future<Lists> m_sorting;
    Lists m_sorted;
    std::map<std::pair<char32_t, bool>, std::optional<Face>> m_found;
};

}  // namespace engine
