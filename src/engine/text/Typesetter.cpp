/*
 * Turns a text into bitmaps: it chooses a font and a script for every character, splits the text
 * into paragraphs and lines, then shapes, orders and paints the runs of each line. set() drives
 * this and fills the per-character vectors that the other methods index, so these must match
 * m_text in length before a line is measured. Measuring and drawing both cut their runs with
 * runsOf(), so that a line is judged by the runs it is drawn from. Fonts are named by their index
 * in m_fonts, where 0 is the game's own; the list only grows, so an index stays good from one text
 * to the next.
 */
#include "engine/text/Typesetter.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/files/FileUtils.h"

namespace engine {

struct Typesetter::Font {
    TTF_Font* font;
    // The game's font is borrowed; the fallbacks that open() adds are closed by the destructor.
    bool owned;
    bool colour;
    /// Colour fonts are mostly pictures of one size, drawn as tall as the game's font.
    float scale;
};

// Covers m_text from `begin` up to, but not including, `end`. The script is 0 while no character
// in the run has one, and an odd level means right to left.
struct Typesetter::Run {
    size_t begin;
    size_t end;
    int font;
    uint32_t script;
    int level;
};

namespace {

constexpr char32_t kLineBreak = '\n';

// The spaces that are dropped at the ends of lines. Other spaces may allow a break through
// breaksAfter, yet keep their width there.
bool isSpace(char32_t c) {
    return c == ' ' || c == 0x3000;
}

/// `part` laid over `into` with its top-left corner at (x, y); both have their colours multiplied by alpha.
void drawOver(Bitmap& into, const Bitmap& part, int x, int y) {
    // Starting at -y and -x and stopping at the edges of `into` clips a part that hangs over a
    // side.
    for (int row = std::max(0, -y); row < part.height() && row + y < into.height(); ++row) {
        for (int column = std::max(0, -x); column < part.width() && column + x < into.width(); ++column) {
            const Color over = part.at(column, row);
            if (over.a == 0) continue;
            Color& under = into.at(column + x, row + y);
            const auto blend = [&](uint8_t top, uint8_t bottom) {
                // Adding 127 rounds to the nearest. White at alpha 128 over solid white gives 128
                // + 127 = 255; as no colour exceeds its alpha, the sum cannot pass 255.
                return static_cast<uint8_t>(top + (bottom * (255 - over.a) + 127) / 255);
            };
            under = {blend(over.r, under.r), blend(over.g, under.g), blend(over.b, under.b),
                     blend(over.a, under.a)};
        }
    }
}

/// Each pixel the average of those of the original that it covers, which keeps a small picture smooth.
Bitmap shrunk(const Bitmap& original, float scale) {
    const int width = std::max(1, static_cast<int>(std::lround(original.width() * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(original.height() * scale)));
    Bitmap small(width, height);
    // The original pixels under one new pixel, up to but not including the second number, and at
    // least one even when the scale is above 1. Three pixels at 0.5 make two: the first covers 0
    // to 2, the second starts at 2 and is cut off at 3.
    const auto span = [scale](int at, int limit) {
        const int low = std::min(limit - 1, static_cast<int>(static_cast<float>(at) / scale));
        return std::pair(low,
                         std::clamp(static_cast<int>(static_cast<float>(at + 1) / scale), low + 1, limit));
    };
    for (int y = 0; y < height; ++y) {
        const auto [top, bottom] = span(y, original.height());
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = span(x, original.width());
            std::array<int, 4> sum{};
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const Color c = original.at(column, row);
                    sum = {sum[0] + c.r, sum[1] + c.g, sum[2] + c.b, sum[3] + c.a};
                }
            }
            const int count = (bottom - top) * (right - left);
            const auto mean = [count](int total) {
                return static_cast<uint8_t>((total + count / 2) / count);
            };
            small.at(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
        }
    }
    return small;
}

/// The paragraph reads right to left when more of its letters do than do not.
bool readsRightToLeft(std::span<const CharacterClass> classes) {
    // A tie, or a paragraph of numbers and punctuation alone, comes out as left to right.
    const auto count = [&](Reading reading) {
        return std::ranges::count_if(classes, [reading](const auto& c) { return c.reading == reading; });
    };
    return count(Reading::Right) > count(Reading::Left);
}

/// Odd levels read right to left. Letters that read the other way from their paragraph stand one level
/// above it; numbers count as left-to-right letters.
std::vector<int> levelsOf(std::span<const CharacterClass> classes) {
    const bool isRtl = readsRightToLeft(classes);
    const int base = isRtl ? 1 : 0;
    // Right is 1 in both kinds of paragraph; the rest is 0 in a left-to-right one and 2 in a
    // right-to-left one, so that it stays even and still nests inside the base of 1.
    const auto strong = [&](Reading reading) {
        if (reading == Reading::Right) return 1;
        return isRtl ? 2 : 0;
    };
    std::vector<int> levels(classes.size(), base);
    std::optional<int> before;
    for (size_t i = 0; i < classes.size(); ++i) {
        if (classes[i].reading != Reading::Neutral) {
            before = levels[i] = strong(classes[i].reading);
            continue;
        }
        // A mark without a direction must share its letter's level, or runsOf() would part the two
        // and they would be shaped separately.
        if (classes[i].clings && i > 0) {
            levels[i] = levels[i - 1];
            continue;
        }
        const auto after = std::ranges::find_if(classes.subspan(i),
                                                [](const auto& c) { return c.reading != Reading::Neutral; });
        const std::optional<int> next =
            after == classes.end() ? std::nullopt : std::optional(strong(after->reading));
        // In a left-to-right paragraph the space between two Hebrew words gets 1, which makes them
        // one stretch; between a Hebrew and a Latin word it gets 0. At either end of the paragraph
        // one side is missing, so the base applies.
        levels[i] = before && before == next ? *before : base;
    }
    return levels;
}

/// The runs in the order they show: from the highest level down, each stretch at that level or above turns
/// round.
void reorder(std::vector<Typesetter::Run>& runs) {
    // The list must not be empty, which lineOf() sees to. Whole runs move here; the letters inside
    // a run get their order from shaping. With levels 1, 2, 1 for word, number, word, the number
    // first turns alone, which changes nothing, then all three turn and the second word stands
    // leftmost.
    const int highest = std::ranges::max(runs, {}, &Typesetter::Run::level).level;
    for (int level = highest; level > 0; --level) {
        for (auto first = runs.begin(); first != runs.end();) {
            if (first->level < level) {
                ++first;
                continue;
            }
            const auto last =
                std::find_if(first, runs.end(), [level](const auto& r) { return r.level < level; });
            std::reverse(first, last);
            first = last;
        }
    }
}

}  // namespace

// The game's font goes in first, so that index 0 can stand for it everywhere. Its style name may
// be null, hence the empty string, and a name such as SemiBold counts as bold too.
Typesetter::Typesetter(TTF_Font& font, int pixels, FallbackFonts& fallbacks, FileUtils& files)
    : m_font(font),
      m_pixels(pixels),
      m_isBold(
          std::string_view(TTF_FontFaceStyleName(&font) ? TTF_FontFaceStyleName(&font) : "").find("Bold") !=
          std::string_view::npos),
      m_fallbacks(fallbacks),
      m_files(files),
      m_fonts{{.font = &font, .owned = false, .colour = false, .scale = 1}} {}

Typesetter::~Typesetter() {
    for (const Font& font : m_fonts) {
        if (font.owned) TTF_CloseFont(font.font);
    }
}

int Typesetter::open(const FallbackFonts::Face& face) {
    // Failures are remembered as -1, so a file that does not open is tried and reported once.
    const auto known = m_opened.find(face);
    if (known != m_opened.end()) return known->second;

    int index = -1;
    if (TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), m_pixels, face.index)) {
        // Beside a game font 30 pixels high, a colour font of 120 gets 0.25. Other fonts keep the
        // size they open at.
        const float scale = face.colour ? static_cast<float>(TTF_FontHeight(&m_font)) /
                                              static_cast<float>(TTF_FontHeight(font))
                                        : 1;
        m_fonts.push_back({.font = font, .owned = true, .colour = face.colour, .scale = scale});
        index = static_cast<int>(m_fonts.size() - 1);
    } else {
        m_files.reportMissing(face.file, TTF_GetError());
    }
    m_opened.emplace(face, index);
    return index;
}

/// The game's font wherever it has the glyph. A mark stays with the letter it belongs to, and a character of
/// another font goes on in the font of the one before it where that can, so that a word is shaped whole.
int Typesetter::fontFor(size_t i, int before) {
    const char32_t c = m_text[i];
    const auto has = [c](TTF_Font* font) { return TTF_GlyphIsProvided32(font, c) != 0; };
    // A line break is not drawn, so no fallback is searched for it.
    if (c == kLineBreak) return 0;
    // An invisible joiner stays even where the font lacks it, since a change of font there would
    // cut an emoji sequence into separate runs.
    if (m_classes[i].clings && before >= 0 && (has(m_fonts[before].font) || m_classes[i].isInvisible)) {
        return before;
    }
    if (has(&m_font)) return 0;
    // Index 0 is left out because the game's font has just been found to lack the character.
    if (before > 0 && has(m_fonts[before].font)) return before;
    const auto face = m_fallbacks.find(c, m_isBold);
    const int opened = face ? open(*face) : -1;
    // When no fallback has the character or its file does not open, the game's font takes it,
    // glyph or not.
    return opened >= 0 ? opened : 0;
}

std::vector<Typesetter::Run> Typesetter::runsOf(size_t begin, size_t end) const {
    std::vector<Run> runs;
    for (size_t i = begin; i < end; ++i) {
        // A script of 0 goes with any other: in "12ab" the digits open a run with 0, which takes
        // on Latin at the "a" and stays one run.
        const bool joins =
            !runs.empty() && runs.back().font == m_fontOf[i] && runs.back().level == m_levelOf[i] &&
            (m_scriptOf[i] == 0 || runs.back().script == 0 || runs.back().script == m_scriptOf[i]);
        if (!joins)
            runs.push_back({.begin = i, .end = i, .font = m_fontOf[i], .script = 0, .level = m_levelOf[i]});
        runs.back().end = i + 1;
        if (runs.back().script == 0) runs.back().script = m_scriptOf[i];
    }
    return runs;
}

namespace {

/// The font set for shaping one run.
TTF_Font* shaping(TTF_Font* font, uint32_t script, int level) {
    // SDL_ttf keeps direction and script in the font itself, which several runs may share, so both
    // are set again before each measuring or drawing. "Zyyy" is the ISO 15924 tag for common
    // characters.
    TTF_SetFontDirection(font, level % 2 == 1 ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, script == 0 ? "Zyyy" : scriptName(script).c_str());
    return font;
}

}  // namespace

int Typesetter::widthOf(size_t begin, size_t end) const {
    // The runs are summed without reorder(), as their order does not change the total. A run that
    // cannot be measured counts as 0.
    int width = 0;
    for (const Run& run : runsOf(begin, end)) {
        const Font& font = m_fonts[run.font];
        int w = 0;
        const std::string text =
            encodeUtf8(std::u32string_view(m_text).substr(run.begin, run.end - run.begin));
        if (TTF_SizeUTF8(shaping(font.font, run.script, run.level), text.c_str(), &w, nullptr) == 0) {
            width += static_cast<int>(std::lround(static_cast<float>(w) * font.scale));
        }
    }
    return width;
}

/// Where the line that starts at `begin` ends: after the last word that fits, or, when not even the first
/// one does, after as many of its letters as fit, and at least one.
size_t Typesetter::lineEnd(size_t begin, size_t paragraphEnd, int wrapWidth) const {
    if (wrapWidth <= 0 || begin >= paragraphEnd) return paragraphEnd;
    const auto mayBreakBefore = [&](size_t i) {
        if (i == paragraphEnd) return true;
        // Tested before the breaks, so that a mark after a hyphen or an ideograph stays with it.
        if (m_classes[i].clings) return false;
        return m_classes[i - 1].breaksAfter || m_classes[i].standsAlone;
    };
    // lineOf() drops the spaces at the end, so they must not count here either, or a space past
    // the edge would send its word to the next line.
    const auto fits = [&](size_t end) {
        size_t inked = end;
        while (inked > begin && isSpace(m_text[inked - 1])) --inked;
        return widthOf(begin, inked) <= wrapWidth;
    };
    size_t fitting = begin;
    for (size_t end = begin + 1; end <= paragraphEnd; ++end) {
        if (!mayBreakBefore(end)) continue;
        // Later ends only add characters, so the search stops at the first one that is too wide.
        if (!fits(end)) break;
        fitting = end;
    }
    if (fitting > begin) return fitting;

    // A word longer than the line: as many letters as fit, found by halving, never parting a mark from
    // its letter.
    size_t low = begin + 1;
    // The halving looks no further than the first place where a break is allowed, as that end has
    // just been found too wide.
    size_t high = begin + 1;
    while (high < paragraphEnd && !mayBreakBefore(high)) ++high;
    while (low < high) {
        // `low` is a length that fits, or a single letter. Rounding up lets it move on when the
        // two are neighbours. With 5 of 8 letters fitting, 5 passes, 7 and 6 fail, and both bounds
        // meet at 5.
        const size_t middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    while (low < paragraphEnd && m_classes[low].clings) ++low;
    // This may be wider than the line, through one broad letter or the marks taken along. It lies
    // beyond `begin` in every case, without which set() would not get on to the next line.
    return low;
}

Bitmap Typesetter::draw(const Run& run) const {
    const Font& font = m_fonts[run.font];
    const std::string text = encodeUtf8(std::u32string_view(m_text).substr(run.begin, run.end - run.begin));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderUTF8_Blended(shaping(font.font, run.script, run.level), text.c_str(), {255, 255, 255, 255}),
        SDL_FreeSurface);
    auto picture = surface ? Bitmap::from(*surface) : std::nullopt;
    // A run that cannot be rendered becomes an empty picture without width, so the rest of the
    // line still shows.
    if (!picture) return Bitmap(0, 0);
    return font.scale == 1 ? *std::move(picture) : shrunk(*picture, font.scale);
}

std::optional<SetText> Typesetter::lineOf(size_t begin, size_t end) const {
    while (end > begin && isSpace(m_text[end - 1])) --end;
    std::vector<Run> runs = runsOf(begin, end);
    // Reached for an empty line or one of spaces alone; set() then leaves a gap as high as the
    // game font's line skip.
    if (runs.empty()) return std::nullopt;
    reorder(runs);

    const auto ascentOf = [](const Font& font) {
        return static_cast<int>(std::lround(static_cast<float>(TTF_FontAscent(font.font)) * font.scale));
    };
    struct Drawn {
        Bitmap picture;
        int ascent;
        bool colour;
    };
    std::vector<Drawn> drawn;
    int width = 0;
    // Starting from the game's font gives a line made of fallback glyphs alone the same least
    // height as the others.
    int ascent = TTF_FontAscent(&m_font);
    int descent = TTF_FontHeight(&m_font) - ascent;
    for (const Run& run : runs) {
        const Font& font = m_fonts[run.font];
        drawn.push_back({draw(run), ascentOf(font), font.colour});
        width += drawn.back().picture.width();
        ascent = std::max(ascent, drawn.back().ascent);
        descent = std::max(descent, drawn.back().picture.height() - drawn.back().ascent);
    }
    // What lies beyond the limit is clipped by drawOver().
    width = std::min(width, kLongestSide);
    if (width == 0) return std::nullopt;

    // The runs share one baseline, `ascent` pixels down. With 24 above and 6 below for the game's
    // font and 28 above and 2 below for an emoji, the line takes 28 and 6, and its letters start 4
    // pixels down.
    const int height = std::max(TTF_FontLineSkip(&m_font), ascent + descent);
    SetText line{.letters = Bitmap(width, height), .colours = std::nullopt};
    int x = 0;
    for (const Drawn& run : drawn) {
        Bitmap* layer = &line.letters;
        if (run.colour) {
            if (!line.colours) line.colours.emplace(width, height);
            layer = &*line.colours;
        }
        drawOver(*layer, run.picture, x, ascent - run.ascent);
        // Moves on whichever layer was drawn to, so that each layer leaves a gap where the other
        // has its glyphs.
        x += run.picture.width();
    }
    return line;
}

std::optional<SetText> Typesetter::set(std::string_view text, const Measure& measure) {
    m_text = decodeUtf8(text);
    m_classes.clear();
    m_fontOf.clear();
    m_scriptOf.clear();
    for (size_t i = 0; i < m_text.size(); ++i) {
        // The order matters: fontFor() reads the class of this character and the font of the one
        // before it.
        m_classes.push_back(classOf(m_text[i]));
        m_fontOf.push_back(fontFor(i, i > 0 ? m_fontOf[i - 1] : -1));
        const uint32_t own = m_classes[i].script;
        // Spaces, punctuation and marks go on in the script before them, so that they do not break
        // a run. A number without a script stays at 0 and joins either neighbour.
        const bool inherits = own == 0 && m_classes[i].reading != Reading::Number && i > 0;
        m_scriptOf.push_back(inherits ? m_scriptOf[i - 1] : own);
    }
    m_levelOf.assign(m_text.size(), 0);

    // Each line is set on its own, top down, until one would not fit.
    std::vector<std::optional<SetText>> lines;
    int height = 0;
    const int skip = TTF_FontLineSkip(&m_font);
    // With `<=`, an empty text and the place after a final line break each count as an empty
    // paragraph.
    for (size_t begin = 0; begin <= m_text.size() && height < measure.room;) {
        const size_t paragraphEnd = static_cast<size_t>(
            std::find(m_text.begin() + static_cast<std::ptrdiff_t>(begin), m_text.end(), kLineBreak) -
            m_text.begin());
        // Levels are found for the whole paragraph before it wraps, so that a line holding mostly
        // foreign words keeps the paragraph's direction.
        const auto levels = levelsOf(std::span(m_classes).subspan(begin, paragraphEnd - begin));
        std::ranges::copy(levels, m_levelOf.begin() + static_cast<std::ptrdiff_t>(begin));
        size_t start = begin;
        // Runs at least once, so that an empty paragraph still takes up a line.
        do {
            const size_t end = lineEnd(start, paragraphEnd, measure.wrapWidth);
            auto line = lineOf(start, end);
            const int lineHeight = line ? line->letters.height() : skip;
            // While `lines` is empty the test is passed over, which lets in a first line taller
            // than the room.
            if (!lines.empty() && height + lineHeight > measure.room) break;
            height += lineHeight;
            lines.push_back(std::move(line));
            start = end;
            while (start < paragraphEnd && isSpace(m_text[start])) ++start;
        } while (start < paragraphEnd && height < measure.room);
        begin = paragraphEnd + 1;
    }

    int width = 0;
    for (const auto& line : lines) width = std::max(width, line ? line->letters.width() : 0);
    height = std::min(height, kLongestSide);
    // Blank lines alone end here, as does a room of 0 or less, for which no line was set.
    if (width == 0) return std::nullopt;

    SetText whole{.letters = Bitmap(width, height), .colours = std::nullopt};
    int top = 0;
    for (const auto& line : lines) {
        if (!line) {
            top += skip;
            continue;
        }
        const Bitmap& letters = line->letters;
        const int left =
            static_cast<int>(std::lround(static_cast<float>(width - letters.width()) * measure.alignment));
        drawOver(whole.letters, letters, left, top);
        if (line->colours) {
            if (!whole.colours) whole.colours.emplace(width, height);
            // Takes the same offset as the letters, or the coloured glyphs would miss the gaps
            // left for them.
            drawOver(*whole.colours, *line->colours, left, top);
        }
        top += letters.height();
    }
    return whole;
}

}  // namespace engine
