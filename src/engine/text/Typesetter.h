#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/text/Characters.h"
#include "engine/text/FallbackFonts.h"

namespace engine {

class FileUtils;

/// A text in two layers of one size: the letters, white, for the text's colour to tint, and the glyphs
/// of colour fonts, which keep their own colours.
struct SetText {
    Bitmap letters;
    std::optional<Bitmap> colours;
};

struct Measure {
    /// Lines wrap at this many pixels, or only at line breaks when 0.
    int wrapWidth = 0;
    /// The lines that would go lower are left out, though the first one always shows.
    int room = kLongestSide;
    /// Where a line shorter than the longest stands: 0 at the left, 0.5 in the middle, 1 at the right.
    float alignment = 0.5F;
};

/// Sets UTF-8 text in the game's font, and each character that the font lacks in the first font of the
/// system's that has it. Each run of one font, script and direction is shaped on its own, and the runs of
/// a line are put in the order they read in. That order comes of a small rule, enough for names and
/// titles: a paragraph reads right to left when most of its letters do; numbers and left-to-right words
/// inside it keep their own order, and spaces and punctuation go with the letters on both sides of them
/// when those agree, or else with the paragraph.
class Typesetter {
public:
    /// `font` is the game's, open at `pixels`; the fallbacks open at the same size.
    Typesetter(TTF_Font& font, int pixels, FallbackFonts& fallbacks, FileUtils& files);
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    /// Nothing for a text without a line to show.
    std::optional<SetText> set(std::string_view text, const Measure& measure);

    /// Characters of one font, script and direction, shaped together.
    struct Run;

private:
    struct Font;

    int fontFor(size_t i, int before);
    int open(const FallbackFonts::Face& face);
    std::vector<Run> runsOf(size_t begin, size_t end) const;
    int widthOf(size_t begin, size_t end) const;
    size_t lineEnd(size_t begin, size_t paragraphEnd, int wrapWidth) const;
    std::optional<SetText> lineOf(size_t begin, size_t end) const;
    Bitmap draw(const Run& run) const;

    TTF_Font& m_font;
    int m_pixels;
    bool m_isBold;
    FallbackFonts& m_fallbacks;
    FileUtils& m_files;
    std::vector<Font> m_fonts;
    std::map<FallbackFonts::Face, int> m_opened;

    std::u32string m_text;
    std::vector<CharacterClass> m_classes;
    std::vector<int> m_fontOf;
    std::vector<uint32_t> m_scriptOf;
    std::vector<int> m_levelOf;
};

}  // namespace engine
