/*
 * Finds a system font for a character by walking lists that fontconfig has sorted by preference.
 * The constructor starts a thread that sorts one list for each pairing of weight and emoji; the
 * first search that needs a list waits for the thread and takes over its result. Answers are kept
 * per character and weight. Lists and answers are written without a lock, so searches must come
 * from one thread at a time.
 */
#include "engine/text/FallbackFonts.h"

#include <fontconfig/fontconfig.h>

#include <span>
#include <string_view>

#include "engine/text/Characters.h"

namespace engine {

/// One ordered list of fonts, asked for once in a run, since sorting every font takes a while.
struct FallbackFonts::Sorted {
    std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts{nullptr, FcFontSetDestroy};
};

namespace {

/// FreeType draws these; bitmap formats of old X fonts would draw at one size only.
bool isOutlineOrColour(FcPattern* font) {
    FcChar8* format = nullptr;
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch) return false;
    const std::string_view name(reinterpret_cast<const char*>(format));
    return name == "TrueType" || name == "CFF";
}

}  // namespace

// The thread may run before the other members are built: sortAll() is static and hands its lists
// over through the future alone.
FallbackFonts::FallbackFonts() : m_sorting(std::async(std::launch::async, &FallbackFonts::sortAll)) {}

FallbackFonts::~FallbackFonts() {
    // Once sorted() has taken the result, the future is no longer valid and waiting on it would be
    // undefined.
    if (m_sorting.valid()) m_sorting.wait();
}

FallbackFonts::Lists FallbackFonts::sortAll() {
    Lists lists;
    for (size_t kind = 0; kind < lists.size(); ++kind) {
        // Bit 0 of the index means bold and bit 1 emoji, so 3 is bold emoji; sorted() must build
        // its index the same way.
        const bool bold = (kind & 1U) != 0;
        const bool emoji = (kind & 2U) != 0;
        const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(FcPatternCreate(),
                                                                             FcPatternDestroy);
        const auto* family = reinterpret_cast<const FcChar8*>(emoji ? "emoji" : "sans-serif");
        FcPatternAddString(wanted.get(), FC_FAMILY, family);
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        lists[kind] = std::make_unique<Sorted>();
        // FcTrue trims fonts that add no character to those before them, which shortens the walk
        // in find().
        lists[kind]->fonts.reset(FcFontSort(nullptr, wanted.get(), FcTrue, nullptr, &result));
    }
    return lists;
}

const FallbackFonts::Sorted& FallbackFonts::sorted(bool bold, bool emoji) {
    // get() blocks until the thread is done and leaves the future invalid, so this happens once.
    if (m_sorting.valid()) m_sorted = m_sorting.get();
    return *m_sorted[(bold ? 1U : 0U) | (emoji ? 2U : 0U)];
}

std::optional<FallbackFonts::Face> FallbackFonts::find(char32_t c, bool bold) {
    const auto known = m_found.find({c, bold});
    if (known != m_found.end()) return known->second;

    std::optional<Face> found;
    // An emoji tries the emoji list, then the plain one.
    for (const bool emoji : {isEmoji(c), false}) {
        const Sorted& list = sorted(bold, emoji);
        if (!list.fonts) continue;
        for (FcPattern* font : std::span(list.fonts->fonts, list.fonts->nfont)) {
            FcCharSet* characters = nullptr;
            FcChar8* file = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
                FcCharSetHasChar(characters, c) == FcFalse || !isOutlineOrColour(font) ||
                FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) {
                continue;
            }
            int index = 0;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            FcBool colour = FcFalse;
            FcPatternGetBool(font, FC_COLOR, 0, &colour);
            found =
                Face{.file = reinterpret_cast<const char*>(file), .index = index, .colour = colour == FcTrue};
            break;
        }
        if (found || !isEmoji(c)) break;
    }
    // A failure is kept too, so a character that no font has is searched for once.
    m_found.emplace(std::pair{c, bold}, found);
    return found;
}

}  // namespace engine
