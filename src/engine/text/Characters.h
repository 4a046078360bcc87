#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The code points of UTF-8 text. A byte that starts no character, or a character cut short, reads as the
/// replacement character, so that text from the network always draws something.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Which way a character reads, as far as ordering a line goes. Numbers read left to right in any script,
/// and neutral characters (spaces, most punctuation) take the way of what stands around them.
enum class Reading { Left, Right, Number, Neutral };

struct CharacterClass {
    Reading reading;
    /// The character's script as its ISO 15924 tag, four letters in one number, or 0 for a character that
    /// is shared by scripts (spaces, punctuation, digits) or that takes the script of the one before it.
    uint32_t script;
    /// Joins the character before it, whatever font that one is in: a combining mark, a joiner or a
    /// variation selector.
    bool clings;
    /// Draws nothing of itself but tells the shaping how to draw its neighbours, like a joiner.
    bool isInvisible;
    /// A line may break after this character.
    bool breaksAfter;
    /// A line may break before this character too, as between the characters of Chinese or Japanese.
    bool standsAlone;
};

CharacterClass classOf(char32_t c);

/// The four letters of a script tag, such as "Arab".
std::string scriptName(uint32_t script);

/// A picture character that is drawn in colour by default, which the emoji fonts draw best.
bool isEmoji(char32_t c);

}  // namespace engine
