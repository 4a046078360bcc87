/*
 * Turns UTF-8 into code points and back, and classes each code point by what the typesetter must
 * know to pick fonts, order runs and break lines. Typesetter decodes a text once, classes its
 * characters, and encodes slices of it again for SDL_ttf. The functions keep no state; character
 * properties come from HarfBuzz, with a few ranges added by hand.
 */
#include "engine/text/Characters.h"

#include <hb.h>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The number of bytes after a lead byte, or -1 for a byte that leads nothing.
int followersOf(unsigned char lead) {
    // 0xC0 and 0xC1 could begin only overlong forms of ASCII, and bytes from 0xF5 up only codes
    // beyond 0x10FFFF, so they get -1 like the continuation bytes 0x80 to 0xBF.
    if (lead < 0x80) return 0;
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

bool isIdeographic(hb_script_t script) {
    return script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int followers = followersOf(lead);
        // The mask keeps the lead's own bits: five, four or three of them for 1, 2 or 3 followers.
        // E2 82 AC gives 2, then 0x82, then 0x20AC.
        char32_t code = followers > 0 ? lead & (0x3F >> followers) : lead;
        size_t next = i + 1;
        for (int k = 0; followers > 0 && k < followers; ++k, ++next) {
            const auto byte = next < text.size() ? static_cast<unsigned char>(text[next]) : 0;
            // Stops without taking the byte, so that a character beginning right after a cut one
            // is still read.
            if ((byte & 0xC0) != 0x80) break;
            code = code << 6 | (byte & 0x3F);
        }
        const bool whole = followers >= 0 && next == i + 1 + followers;
        // A code spelled with more bytes than it needs is refused: E0 80 80 comes to 0, below
        // 0x800, and reads as one replacement for the three bytes.
        const bool shortest = followers < 2 || code >= (followers == 2 ? 0x800U : 0x10000U);
        const bool valid = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        decoded.push_back(whole && shortest && valid ? code : kReplacement);
        i = whole ? next : std::max(next, i + 1);
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char32_t c : text) {
        if (c < 0x80) {
            encoded += static_cast<char>(c);
        } else if (c < 0x800) {
            encoded += static_cast<char>(0xC0 | c >> 6);
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            encoded += static_cast<char>(0xE0 | c >> 12);
            encoded += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            encoded += static_cast<char>(0xF0 | c >> 18);
            encoded += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            encoded += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            encoded += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return encoded;
}

CharacterClass classOf(char32_t c) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    const hb_script_t script = hb_unicode_script(unicode, c);
    const hb_unicode_general_category_t category = hb_unicode_general_category(unicode, c);
    const bool shared =
        script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;

    Reading reading = Reading::Neutral;
    // Tested before the script, since digits such as Devanagari's have a script of their own and
    // would read as letters.
    if (category == HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER) {
        reading = Reading::Number;
    } else if (!shared) {
        reading =
            hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL ? Reading::Right : Reading::Left;
    }
    const bool isMark = category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
                        category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
                        category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
    // Unicode files skin tones under modifier symbols, not marks, so the categories above miss
    // them.
    const bool isSkinTone = c >= 0x1F3FB && c <= 0x1F3FF;
    const bool clings = isMark || isSkinTone || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT;
    const bool isSelector = (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF);
    // The two codes left out are no-break spaces.
    const bool isSpace = category == HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR && c != 0xA0 && c != 0x202F;
    return {.reading = reading,
            .script = shared ? 0 : hb_script_to_iso15924_tag(script),
            .clings = clings,
            .isInvisible = isSelector || category == HB_UNICODE_GENERAL_CATEGORY_FORMAT,
            .breaksAfter = isSpace || c == '-' || isIdeographic(script),
            .standsAlone = isIdeographic(script)};
}

std::string scriptName(uint32_t script) {
    // hb_tag_to_string writes exactly four bytes and no terminator, so the string needs its full
    // length beforehand.
    std::string name(4, ' ');
    hb_tag_to_string(script, name.data());
    return name;
}

bool isEmoji(char32_t c) {
    return c >= 0x1F000 && c <= 0x1FAFF;
}

}  // namespace engine
